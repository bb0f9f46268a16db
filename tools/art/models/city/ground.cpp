#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/art/models/city/city_kit.h"
#include "tools/art/models/shapes/primitives.h"

namespace art {

using namespace palette;

namespace {

constexpr float Pitch = 70;  ///< From one centre line to the next.
constexpr float HalfStreet = 9;
constexpr float BlockSize = Pitch - 2 * HalfStreet;
constexpr float KerbHeight = 0.12f;
constexpr float KerbRun = 0.35f;
constexpr float Promenade = 8;
/// Between a surface and what is painted on it: enough for the depth buffer, too little to see.
constexpr float Coat = 0.012f;

constexpr Colour Paving = 0xdccfb6;
constexpr Colour SquarePaving = 0xe0c9a2;

Shape Strip(vec2 size, vec2 centre, float height, Colour colour) {
    return Patch(Rectangle(size), colour).Moved({centre.x, height, centre.y});
}

/// The half of a street that lies south of a centre line on z = 0, from one junction's middle to the next.
/// Each end is cut off at 45 degrees, so that neighbours meet, or is square where `mitre` is 0.
Shape HalfOfStreet(vec2 mitre = vec2(HalfStreet)) {
    const float end = Pitch / 2;
    const float kerb = BlockSize / 2;
    const float reach = HalfStreet + 3;  // Shows again where a block's corners are cut.
    const vec2 cut = mitre * (reach / HalfStreet);
    const Shape asphalt = Patch({{-end, 0}, {end, 0}, {end - cut[1], -reach}, {cut[0] - end, -reach}}, Asphalt);
    const Shape crossing = Strip({3, 0.9f}, {kerb - 4.5f, -HalfStreet / 2}, 0, Chalk).Row(5, {0, 0, 1.8f});
    const Shape stopLine = Strip({0.4f, 8.2f}, {kerb - 7.5f, -4.4f}, 0, Chalk);
    return asphalt.Moved({0, -1.5f * Coat, 0}) + crossing.Paired() + stopLine +
           Strip({BlockSize - 14.6f, 0.14f}, {0, -0.17f}, 0, Saffron) +
           Strip({2.6f, 0.16f}, {0, -HalfStreet / 2}, 0, Chalk).Row(6, {6, 0, 0});
}

Shape StreetsRoundBlock() {
    return HalfOfStreet().Moved({0, 0, Pitch / 2}).Around(4);
}

/// Also the shape of a block's collider.
Shape Kerb() {
    const Outline foot = Octagon(vec2(BlockSize), 3);
    const Outline top = Octagon(vec2(BlockSize - 2 * KerbRun), 2.8f);
    return Loft({Level(foot, -0.02f), Level(top, KerbHeight)}, Stone).Without(Down);
}

/// Flagstones round a plot of 42 m.
Shape Pavement(const Shape& plot) {
    const float edge = BlockSize / 2 - KerbRun;
    const float width = edge - 21;
    const Shape flags = Strip({42, width}, {0, 21 + width / 2}, 0, Paving).Tessellated(7).Speckled(0.03f);
    const Shape corner = Patch({{21, 21}, {edge, 21}, {edge, edge - 2.8f}, {edge - 2.8f, edge}, {21, edge}}, Paving);
    return Kerb().Without(Up) + ((flags + corner).Around(4) + plot).Moved({0, KerbHeight, 0});
}

/// Four lawns between crossing paths, with flower beds.
Shape Garden() {
    const Shape lawn = Strip(vec2(18.5f), vec2(11.75f), 0, Grass).Tessellated(6).Speckled(0.04f);
    const Shape path = Strip({5, 18.5f}, {0, 11.75f}, 0, Sand);
    const Shape blooms = Lathe({{0.42f, 0.18f}, {0, 0.55f}}, 4, Red).Without(Down).Row(7, {0, 0, 1.5f});
    const Shape bed = Block({1.1f, 0.2f, 11}, Pine) +
                      blooms.Painted(Saffron, [](const Face& face) { return std::abs(face.Centre().z) < 2.2f; });
    return (lawn + path + bed.Moved({3.3f, 0, 14.5f}).Paired()).Around(4) + Strip(vec2(5), vec2(0), 0, Sand);
}

Shape Yard() {
    const Shape border = Strip({BlockSize - 2, 0.6f}, {0, BlockSize / 2 - 0.7f}, Coat, Saffron);
    const Shape arrow = Patch({{0, 1.4f}, {2.2f, 0}, {0, -1.4f}}, Chalk).Row(3, {5, 0, 0}).Moved({0, Coat, 0});
    return Strip(vec2(BlockSize), vec2(0), 0, 0x9c9fa3).Tessellated(6.5f).Speckled(0.04f) + border.Around(4) + arrow;
}

/// An eight-pointed star.
Shape Star(float radius, Colour colour) {
    const float side = radius * std::sqrt(2.0f);
    return Patch(Rectangle(vec2(side)), colour) + Patch(Rectangle(vec2(side)), colour).Turned({0, 45, 0});
}

/// Laid out like a carpet: a border, two runners along the axes, and a medallion.
Shape SquareFloor() {
    constexpr int Tiles = 31;
    constexpr float Tile = 2 * (Pitch - HalfStreet) / Tiles;
    Shape floor;
    for (int x = -Tiles / 2; x <= Tiles / 2; ++x) {
        for (int z = -Tiles / 2; z <= Tiles / 2; ++z) {
            const int fromAxis = std::min(std::abs(x), std::abs(z));
            const int fromMiddle = std::max(std::abs(x), std::abs(z));
            Colour colour = fromAxis <= 2 || fromMiddle <= 3 ? 0xeadfc8 : SquarePaving;
            if (fromMiddle == Tiles / 2) colour = 0xcf9f78;
            floor += Strip(vec2(Tile), vec2(x, z) * Tile, 0, Shade(colour, (x + z) % 2 == 0 ? 1 : 0.96f));
        }
    }
    const Shape stud = Patch(Rectangle(vec2(0.55f)), 0x6cc5bd).Turned({0, 45, 0});
    const Shape studs = stud.Row(2, {3 * Tile, 0, 0}).Row(11, {0, 0, Tile}).Moved({0, 0, 9.5f * Tile}) +
                        stud.Row(3, {Tile, 0, 0}).Moved({0.5f * Tile, 0, 1.5f * Tile}) +
                        stud.Row(6, {Tile, 0, 0}).Row(2, {0, 0, Tile}).Moved({Tile, 0, 3 * Tile});
    const Shape inlay =
        Star(2.2f, Turquoise) + Star(1.4f, Chalk).Moved({0, Coat / 2, 0}) + Star(0.7f, Terracotta).Moved({0, Coat, 0});
    const Shape runner = inlay.Row(4, {0, 0, 3 * Tile}).Moved({0, 0, 9.5f * Tile}) +
                         Strip({0.5f, 11 * Tile}, {2.5f * Tile, 9 * Tile}, 0, Terracotta).Paired();
    const Shape medallion =
        Star(3.4f, Lapis) + Star(2.8f, Turquoise).Moved({0, Coat / 2, 0}) + Star(1.3f, Saffron).Moved({0, Coat, 0});
    const Shape streets = HalfOfStreet({HalfStreet, 0}).Moved({-Pitch / 2, 0, Pitch}) +
                          HalfOfStreet({0, HalfStreet}).Moved({Pitch / 2, 0, Pitch});
    return floor.Speckled(0.015f) + ((runner + studs).Around(4) + medallion).Moved({0, Coat, 0}) + streets.Around(4);
}

Shape Helipad() {
    const Shape letter = Strip({0.8f, 4.6f}, {1.4f, 0}, 0, Chalk).Paired() + Strip({2, 0.8f}, {0, 0}, 0, Chalk);
    return Patch(Circle(6, 24), Saffron).Moved({0, 1.5f * Coat, 0}) +
           Patch(Circle(5.5f, 24), Teal).Moved({0, 2 * Coat, 0}) + letter.Moved({0, 2.5f * Coat, 0});
}

/// The promenade's slab, which lies north of a centre line on z = 0. Also the shape of its collider.
Shape PromenadeSlab(float length) {
    const Outline section{{HalfStreet, -0.02f},
                          {HalfStreet + KerbRun, KerbHeight},
                          {HalfStreet + Promenade, KerbHeight},
                          {HalfStreet + Promenade, -0.02f}};
    return Prism(section, length, Stone).Without(Down).Turned({0, -90, 0});
}

/// One whole side of the city, north of a centre line on z = 0, with the corner at its east end.
Shape Edge() {
    const float corner = 3 * Pitch;
    const float wall = HalfStreet + Promenade;
    const float length = 2 * (corner + wall);
    const Shape street = HalfOfStreet(vec2(0)).Turned({0, 180, 0}).Row(6, {Pitch, 0, 0}) +
                         Strip(vec2(HalfStreet + 3), vec2(corner, 0) + (HalfStreet + 3) / 2, -1.5f * Coat, Asphalt);
    const float width = Promenade - KerbRun;
    const Shape flags = Strip({length - width, width}, {width / 2, wall - width / 2}, KerbHeight, Paving)
                            .Tessellated(width)
                            .Speckled(0.03f);
    const Shape parapet = Block({length + 2, 3.1f, 1}, Sand).Moved({0, -2, 0}) +
                          Block({length + 2, 0.18f, 1.2f}, Turquoise).Moved({0, 1.1f, 0});
    const Shape post = Lathe({{1, -2}, {1, 1.7f}, {0, 2.3f}}, 4, Cream).Without(Down);
    return street + PromenadeSlab(length).Without(Up) + flags +
           (parapet + post.Row(32, {(length + 1) / 32, 0, 0}).Moved({(length + 1) / 64, 0, 0}))
               .Moved({0, 0, wall + 0.5f});
}

}

std::vector<Node> GroundPieces() {
    return {{"Block", StreetsRoundBlock() + Pavement(Patch(Rectangle(vec2(42)), Shade(Paving, 0.9f)))},
            {"Park", StreetsRoundBlock() + Pavement(Garden())},
            {"Kerb", Kerb()},
            {"Yard", StreetsRoundBlock() + Yard()},
            {"Square", SquareFloor()},
            {"Helipad", Helipad()},
            {"Edge", Edge()},
            {"EdgeKerb", PromenadeSlab(2 * (3 * Pitch + HalfStreet + Promenade))}};
}

}
