/*
 * Builds the street furniture as one node per kind, from small functions that take colours where
 * two kinds differ in nothing else. Parts are shaped about the origin, repainted by the position
 * or normal of their faces, and only then moved into place, since the height limits hold for the
 * unmoved part.
 */
#include "tools/art/models/city/city_kit.h"
#include "tools/art/models/city/ornament.h"
#include "tools/art/models/shapes/primitives.h"

namespace art {

using namespace palette;

namespace {

/// An upright taper with neither end closed.
Shape Pole(vec2 radii, float height, Colour colour, int sides = 4) {
    return Lathe({{radii[0], 0}, {radii[1], height}}, sides, colour).Without(Up).Without(Down);
}

Shape Foliage(float radius, Colour colour) {
    // Roughness grows with the radius, so small and large crowns look alike.
    return Ball(vec3(1, 0.9f, 1) * radius, colour, 6).Roughened(0.16f * radius).Speckled(0.07f);
}

Shape StreetTree(Colour colour) {
    // The crown reaches down to 4.6 - 0.9 * 2.1 = 2.71, and the trunk ends at 3.4, deep enough
    // inside to hide its open top even where the crown is roughened.
    return Pole({0.28f, 0.17f}, 3.4f, Bark) + Foliage(2.1f, colour).Moved({0, 4.6f, 0});
}

Shape ParkTree(Colour colour) {
    return Pole({0.42f, 0.22f}, 4.2f, Bark, 5) + Foliage(2.7f, colour).Moved({0, 5.9f, 0}) +
           Foliage(1.8f, Shade(colour, 1.08f)).Moved({1.9f, 4.5f, 0.5f}) +
           Foliage(1.6f, Shade(colour, 0.93f)).Moved({-1.7f, 4.4f, -0.8f});
}

Shape Cypress() {
    // Roughened and Speckled apply to the crown alone, not to the trunk.
    return Pole({0.2f, 0.16f}, 1, Bark) + Lathe({{0, 0.6f}, {0.85f, 1.4f}, {0.95f, 3}, {0.55f, 5.2f}, {0, 7}}, 6, Pine)
                                              .Roughened(0.1f)
                                              .Speckled(0.08f);
}

Shape Palm() {
    const Shape blade = Polygon({{0, 0, 0}, {0.55f, 0.55f, 1.5f}, {-0.55f, 0.55f, 1.5f}}, Leaf, Up) +
                        Polygon({{0.55f, 0.55f, 1.5f}, {0, -0.6f, 3.3f}, {-0.55f, 0.55f, 1.5f}}, Lime, Up);
    Shape frond = blade;
    // A polygon faces one way, so each triangle gets a twin that is seen from below. The loop
    // walks `blade` and adds to its copy, so the list being read does not change.
    for (const Face& face : blade.faces) frond += Polygon(face.corners, Leaf, Down);
    return Pole({0.34f, 0.18f}, 7, Wood, 5) + frond.Around(7).Speckled(0.08f).Moved({0, 6.9f, 0});
}

Shape StreetLamp() {
    const Shape head =
        Box({0.42f, 0.16f, 0.9f}, Slate).Painted(0xfff3c4, [](const Face& face) { return face.Normal().y < -0.5f; });
    // Tilted by 68 degrees, the 1.7 m arm rises 0.64 and reaches out 1.58. It ends at y = 6.74,
    // inside the head.
    return Pole({0.14f, 0.08f}, 6.2f, Slate) +
           Pole({0.08f, 0.06f}, 1.7f, Slate, 3).Turned({68, 0, 0}).Moved({0, 6.1f, 0}) + head.Moved({0, 6.75f, 1.9f});
}

Shape Lantern() {
    return Lathe({{0.24f, 0}, {0.1f, 0.7f}, {0.06f, 3.6f}}, 6, Slate).Without(Down) +
           Lathe({{0.17f, 3.6f}, {0.32f, 4.2f}}, 6, 0xffe9a3) + Lathe({{0.42f, 4.2f}, {0, 4.6f}}, 6, Teal);
}

Shape Bench() {
    // The end piece is drawn as a side view. Turning it by 90 degrees sends its positive x to -z,
    // which brings the tall corner behind the backrest.
    return Box({2, 0.08f, 0.55f}, Wood).Moved({0, 0.46f, 0}) +
           Box({2, 0.36f, 0.07f}, Wood).Turned({-12, 0, 0}).Moved({0, 0.78f, -0.3f}) +
           Prism({{-0.25f, 0}, {0.22f, 0}, {0.37f, 0.7f}, {-0.22f, 0.4f}}, 0.08f, Slate)
               .Turned({0, 90, 0})
               .Moved({0.8f, 0, 0})
               .Paired();
}

/// 0.45 m high, and filled nearly to the brim.
Shape Basin(const Outline& outer, const Outline& inner) {
    // The height limit tells the water at 0.36 from the rim at 0.45, which also faces up and has
    // to stay chalk.
    const auto isWater = [](const Face& face) { return face.Normal().y > 0.5f && face.Centre().y < 0.4f; };
    // The levels run up the outer wall, across the rim and down the inner wall; the face that
    // closes the last one is the water.
    return Loft({Level(outer, 0), Level(outer, 0.45f), Level(inner, 0.45f), Level(inner, 0.36f)}, Chalk)
        .Without(Down)
        .Painted(Turquoise, [](const Face& face) { return face.Normal().y < 0.5f; })
        .Painted(Water, isWater);
}

Shape Jet(float height) {
    // Scaling only y lets the jet grow without getting thicker. The ripple is added afterwards, so
    // its 0.02 above the water is not stretched.
    return Lathe({{0.05f, 0}, {0.09f, 0.7f}, {0.2f, 0.92f}, {0, 1}}, 5, 0xd9f3fb).Without(Down).Scaled({1, height, 1}) +
           Patch(Circle(0.6f, 8), 0x9fdcf0).Moved({0, 0.02f, 0});
}

Shape Pool() {
    return Basin(Rectangle({6, 24}), Rectangle({5, 23})) + Jet(1.7f).Row(5, {0, 0, 4.4f}).Moved({0, 0.36f, 0});
}

Shape Fountain() {
    const Shape bowl =
        Lathe({{0.8f, 0.3f}, {0.35f, 1.3f}, {1.7f, 1.9f}}, 8, Chalk).Painted(Water, [](const Face& face) {
            // Only the level top is water; the flared side faces downward.
            return face.Normal().y > 0.99f;
        });
    return Basin(Octagon(vec2(9), 2.6f), Octagon(vec2(8), 2.3f)) + bowl + Jet(1.8f).Moved({0, 1.9f, 0}) +
           Jet(1).Moved({0, 0.36f, 2.9f}).Around(8);
}

Shape Stall(Colour cloth, Colour goods) {
    const Shape heap =
        Lathe({{0.42f, 0}, {0.26f, 0.26f}, {0, 0.38f}}, 6, goods).Without(Down).Row(3, {0.95f, 0, 0}).Speckled(0.12f);
    // The second Row doubles the first, which puts a post at each corner of the counter.
    const Shape posts = Pole(vec2(0.06f), 2.45f, Bark).Row(2, {3, 0, 0}).Row(2, {0, 0, 1.5f});
    return Block({3, 0.95f, 1.5f}, Wood) + heap.Moved({0, 0.95f, 0.1f}) + posts +
           Awning({3.6f, 1.25f}, 7, cloth).Around(2).Moved({0, 2.8f, 0});
}

}

std::vector<Node> Furniture() {
    return {{"StreetTree", StreetTree(Leaf)},
            {"LimeTree", StreetTree(Lime)},
            {"PlaneTree", ParkTree(Leaf)},
            {"BlossomTree", ParkTree(0xf0a3bd)},
            {"Cypress", Cypress()},
            {"Palm", Palm()},
            {"StreetLamp", StreetLamp()},
            {"Lantern", Lantern()},
            {"Bench", Bench()},
            {"Pool", Pool()},
            {"Fountain", Fountain()},
            {"FruitStall", Stall(Red, Orange)},
            {"SpiceStall", Stall(Lapis, Red)}};
}

}
