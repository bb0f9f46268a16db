/*
 * Builds the ramps, the terrace, the low passage and the small loose objects, and returns them as
 * named nodes. Slope is a Wedge whose length follows from its angle, and it shares TerraceHeight
 * with Terrace so that their tops are level. Crate, Barrel and Cone are centred on the origin,
 * whereas the larger pieces stand on it.
 */
#include <cmath>

#include "tools/art/models/city/city_kit.h"
#include "tools/art/models/city/ornament.h"
#include "tools/art/models/shapes/primitives.h"

namespace art {

using namespace palette;

namespace {

constexpr float TerraceHeight = 4;

/// Rises toward +z, where its top edge stands over the origin. The deck is striped across.
Shape Wedge(vec3 size, int stripes, Colour deck, Colour stripe, Colour sides) {
    // There is no underside. The pane closes the high end at z = 0, and the side triangle is
    // mirrored for the other flank.
    const float half = size.x / 2;
    Shape wedge = Polygon({{half, 0, -size.z}, {half, 0, 0}, {half, size.y, 0}}, sides, Right).Paired() +
                  Pane(Rectangle(vec2(size)), sides).Moved({0, size.y / 2, 0});
    // The order of the corners matters to Part: its first fraction runs across the slope and its
    // second runs uphill, so the bands below share their edges. An odd number of stripes gives
    // both ends the deck's colour.
    const Face slope{{{-half, 0, -size.z}, {half, 0, -size.z}, {half, size.y, 0}, {-half, size.y, 0}}};
    for (int i = 0; i < stripes; ++i) {
        const Face band = slope.Part({0, static_cast<float>(i) / stripes}, {1, (i + 1.0f) / stripes});
        wedge += Polygon(band.corners, i % 2 == 0 ? deck : stripe, Up);
    }
    return wedge;
}

// The run is height / tan(angle): about 10.99 for 20 degrees and 3.36 for 50. The angle has to lie
// between 0 and 90, both excluded.
Shape Slope(float degrees, Colour deck) {
    return Wedge({6, TerraceHeight, TerraceHeight / std::tan(glm::radians(degrees))}, 9, deck, Shade(deck, 0.92f),
                 Sand);
}

Shape Terrace() {
    const vec2 plan(16, 8);
    Shape terrace = Block({plan.x, TerraceHeight, plan.y}, Sand).Without(Up) +
                    Patch(Rectangle(plan), Cream).Tessellated(2).Speckled(0.04f).Moved({0, TerraceHeight, 0});
    // Wall 2, at the back, stays bare. On the sides, two niches take 3 + 2 = 5 of the 8 available.
    for (const int wall : {0, 1, 3}) {
        const float length = WallLength(plan, wall);
        terrace += OnWall(Niche({1.6f, 2.3f}, 0.2f, Cream, Clay).Row(wall == 0 ? 5 : 2, {3, 0, 0}) +
                              Frieze({length - 0.6f, 0.6f}).Moved({0, 3.35f, 0}),
                          plan, wall);
    }
    return terrace;
}

/// 3 m wide, 1.4 m high and 6 m long inside.
Shape LowPassage() {
    const Shape warning = Pane(Rectangle({0.4f, 0.3f}), Ink).Row(4, {0.8f, 0, 0}).Moved({0, 0, 0.01f}) +
                          Pane(Rectangle({3.6f, 0.3f}), Saffron);
    // The walls' middles are at 1.8 and they are 0.6 thick, which leaves 1.5 on either side of the
    // axis. The roof is centred at 1.8 and 0.8 thick, so its underside rests on them at 1.4.
    return Block({0.6f, 1.4f, 6}, Clay).Without(Up).Moved({1.8f, 0, 0}).Paired() +
           Box({4.2f, 0.8f, 6}, Sand).Moved({0, 1.8f, 0}) + warning.Moved({0, 1.55f, 3.02f}).Around(2) +
           Frieze({5.6f, 0.5f}).Moved({0, 1.8f, 2.1f}).Turned({0, 90, 0}).Paired();
}

Shape Crate() {
    // Panel and brace lie 0.004 and 0.008 off the cube's face, since surfaces in one plane would
    // flicker.
    const Shape side = Pane(Rectangle(vec2(0.76f)), Shade(Wood, 0.82f)).Moved({0, 0, 0.504f}) +
                       Pane(Rectangle({0.13f, 1.1f}), Shade(Wood, 1.12f)).Turned({0, 0, 45}).Moved({0, 0, 0.508f});
    return Box(vec3(1), Shade(Wood, 1.12f)) + side.Around(4) + side.Turned({90, 0, 0}) + side.Turned({-90, 0, 0});
}

Shape Barrel() {
    const auto isBand = [](const Face& face) { return std::abs(face.Centre().y) < 0.1f; };
    // The last two points turn down inside the rim, which sinks the lid by 0.04. The middle ring
    // is centred at y = 0 and is the one that isBand picks.
    return Lathe({{0.37f, -0.55f}, {0.41f, -0.17f}, {0.41f, 0.17f}, {0.37f, 0.55f}, {0.32f, 0.55f}, {0.32f, 0.51f}}, 10,
                 0x3f86d6)
        .Painted(Chalk, isBand);
}

Shape Cone() {
    const auto isBand = [](const Face& face) { return std::abs(face.Centre().y - 0.08f) < 0.05f; };
    // The foot plate spans -0.40 to -0.34, so the cone's base at -0.35 is hidden in it.
    return Lathe({{0.2f, -0.35f}, {0.13f, 0}, {0.095f, 0.16f}, {0.045f, 0.4f}}, 8, Orange).Painted(Chalk, isBand) +
           Box({0.5f, 0.06f, 0.5f}, Shade(Orange, 0.85f)).Moved({0, -0.37f, 0});
}

}

std::vector<Node> Playthings() {
    return {{"SmallRamp", Wedge({6, 2, 10}, 7, Saffron, Slate, Slate)},
            {"BigRamp", Wedge({8, 4, 16}, 9, Red, Chalk, Slate)},
            {"WalkableSlope", Slope(20, Mint)},
            {"SteepSlope", Slope(50, Coral)},
            {"Terrace", Terrace()},
            {"LowPassage", LowPassage()},
            {"Crate", Crate()},
            {"Barrel", Barrel()},
            {"Cone", Cone()}};
}

}
