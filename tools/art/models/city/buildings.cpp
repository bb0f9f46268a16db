/*
 * Turns a table of designs into two nodes per building, its walls and its roof. Walls makes a
 * plain box, asks the design's facade function for a picture of each side, drawn facing +z, and
 * has OnWall put it in place. Flat details are stacked in thin layers so that none shares a plane
 * with what it covers. Roof functions build up from y = 0, and Buildings lifts the result to the
 * top of the walls.
 */
#include <cmath>
#include <string>

#include "tools/art/models/city/city_kit.h"
#include "tools/art/models/city/ornament.h"
#include "tools/art/models/shapes/primitives.h"

namespace art {

using namespace palette;

namespace {

constexpr float GroundFloor = 4.2f;
constexpr float Storey = 3.2f;
constexpr Colour RoofDeck = 0xb3aca2;

/// Buildings stand on corners: the front and the right wall face streets, the other two an alley.
struct Design {
    std::string name;
    vec2 plan;
    int storeys;  ///< Above the ground floor.
    Colour wall;
    Colour accent;
    Shape (*facade)(const Design&, float length, bool onStreet);
    Shape (*roof)(const Design&);

    // The last 0.6 is bare wall above the top storey, where TiledRoof puts its cornice. Two
    // storeys give 4.2 + 6.4 + 0.6 = 11.2.
    float Height() const { return GroundFloor + storeys * Storey + 0.6f; }
};

// `y` is the middle of the rectangle. A higher layer lies further out and so covers a lower one.
Shape Rect(vec2 size, float y, int layer, Colour colour) {
    return Pane(Rectangle(size), colour).Moved({0, y, layer * Relief});
}

/// Repeats a bay across the wall and up the storeys.
Shape Bays(const Shape& bay, const Design& design, float length, float spacing) {
    // Rounding down keeps the bays at least `spacing` apart: an 18 m wall with a spacing of 3.7
    // gets 4 bays, 4.25 apart. The length must be at least `spacing` + 1, or the count is zero and
    // the step divides by it.
    const int count = static_cast<int>((length - 1) / spacing);
    // Row centres its copies, so the stack is raised by half its extent to put the lowest bay's
    // origin at the top of the ground floor. With two storeys that is 4.2 + 1.6 - 1.6 = 4.2.
    return bay.Row(count, {(length - 1) / count, 0, 0})
        .Row(design.storeys, {0, Storey, 0})
        .Moved({0, GroundFloor + (design.storeys - 1) * Storey / 2, 0});
}

/// Some panes catch the sky.
Shape Glinting(const Shape& facade) {
    // Goes by where each pane sits on the finished wall, so copies of one window can differ.
    // Painting the bay before repeating it would make them all alike.
    return facade.Painted(0x79a9cc,
                          [](const Face& face) { return face.colour == Glass && Scatter(face.Centre()) < 0.3f; });
}

Shape Shops(const Design& design, float length) {
    const Shape shop = Rect({4.6f, 2.3f}, 1.75f, 2, Glass) + Rect({1.1f, 2.5f}, 1.25f, 3, Bark).Moved({1.2f, 0, 0}) +
                       Awning({5.2f, 1.5f}, 5, design.accent).Moved({0, 3.6f, 0});
    // The two shops stand evenly about the middle: on an 18 m wall they are 8.4 apart, at -4.2 and
    // 4.2.
    return Rect({length, GroundFloor}, GroundFloor / 2, 1, Shade(design.wall, 0.82f)) +
           shop.Row(2, {length / 2 - 0.6f, 0, 0}) + Rect({length, 0.3f}, GroundFloor, 2, Chalk);
}

Shape ShutteredFacade(const Design& design, float length, bool onStreet) {
    const Shape window = Rect({1.3f, 1.7f}, 1.8f, 2, Glass);
    if (!onStreet) return Glinting(Bays(window, design, length, 5.5f));
    // The accent pane lies behind the glass and is 1.1 wider, so 0.55 of it shows on either side
    // as a shutter.
    return Glinting(Shops(design, length) +
                    Bays(window + Rect({2.4f, 1.7f}, 1.8f, 1, design.accent), design, length, 3.7f));
}

Shape BalconyFacade(const Design& design, float length, bool onStreet) {
    const Shape window = Rect({1.7f, 1.6f}, 1.9f, 2, Glass);
    if (!onStreet) return Glinting(Bays(window, design, length, 5.5f));
    // Stands out 1 m with its back against the wall, where that face would not be seen. Passing
    // Bays a length of 2 and a spacing of 1 yields a single balcony per storey.
    const Shape balcony = Box({0.44f * length, 0.95f, 1}, Chalk).Without(Back).Moved({0, 0.65f, 0.5f});
    return Glinting(Shops(design, length) + Bays(window + Rect({2.1f, 2}, 1.9f, 1, Chalk), design, length, 3.9f) +
                    Bays(balcony, design, 2, 1));
}

Shape ArchedFacade(const Design& design, float length, bool onStreet) {
    if (!onStreet) return Bays(Pane(Arch({1.2f, 1.9f}), Glass).Moved({0, 0.6f, Relief}), design, length, 5);
    const Shape window = Niche({1.4f, 2}, 0.22f, Cream, Glass).Moved({0, 0.5f, 0});
    const Shape door = Niche({2.4f, 3.1f}, 0.4f, design.accent, Bark) +
                       Niche({2, 2.7f}, 0.25f, Cream, Shade(design.wall, 0.78f)).Row(2, {0.6f * length, 0, 0});
    return door + Rect({length, 0.35f}, GroundFloor - 0.1f, 1, design.accent) + Bays(window, design, length, 4);
}

Shape RibbonFacade(const Design& design, float length, bool onStreet) {
    // A single band per storey, nearly as wide as the wall. The three piers lie one layer further
    // out and divide it into four.
    const Shape ribbons = Bays(Rect({length - 1.6f, 2}, 1.8f, 1, design.accent), design, 2, 1).Speckled(0.1f);
    const float rise = design.storeys * Storey;
    const Shape piers = Rect({0.45f, rise}, GroundFloor + rise / 2, 2, design.wall).Row(3, {length / 4, 0, 0});
    const Shape lobby = Rect({length / 4 - 1, 3.2f}, 1.7f, 1, Glass).Row(4, {length / 4 - 0.3f, 0, 0});
    const Shape canopy = Box({length / 2, 0.3f, 1.6f}, design.accent).Without(Back).Moved({0, 3.7f, 0.8f});
    return onStreet ? ribbons + piers + lobby + canopy : ribbons + piers;
}

Shape FlatRoof(const Design& design) {
    const Shape tank = Lathe({{1.1f, 0}, {1.1f, 1.9f}, {0, 2.4f}}, 6, design.accent).Without(Down);
    const Shape stairs = Block({4, 2.6f, 5}, design.wall) + Rect({1.1f, 2.1f}, 1.05f, 1, Bark).Moved({0, 0, 2.5f});
    return Parapet(design.plan, Chalk, RoofDeck) + stairs.Moved({-4.5f, 0, -4}) + tank.Moved({5, 0, -5}) +
           Block({1.3f, 1, 1.3f}, Steel).Row(2, {2.2f, 0, 0}).Moved({-4, 0, 5});
}

Shape TiledRoof(const Design& design) {
    // The eaves reach 0.7 beyond each wall. Taking 13 off both dimensions moves every edge in by
    // 6.5, so all four slopes are equally steep; a plan of 11.6 or less either way would leave the
    // top no size.
    const vec2 eaves = design.plan + 1.4f;
    const Shape tiles = Loft({Level(Rectangle(eaves), 0), Level(Rectangle(eaves - 13.0f), 3.8f)}, Terracotta);
    // Widens from the wall to the eaves. Its upper face and the lower face of the tiles would meet
    // out of sight, so both are dropped.
    const Shape cornice =
        Loft({Level(Rectangle(design.plan), -0.6f), Level(Rectangle(eaves), 0)}, Chalk).Without(Up).Without(Down);
    return tiles.Without(Down) + cornice + Block({1.2f, 4, 1.2f}, Cream).Moved({-4.5f, 0.5f, 3});
}

Shape WindTowerRoof(const Design& design) {
    const Shape vault = Lathe({{2.6f, 0}, {2.1f, 1.2f}, {0, 2}}, 8, Clay).Without(Down);
    return Parapet(design.plan, Cream, Sand) + WindTower(3, 7).Moved({4.5f, 0, 4.5f}) +
           vault.Row(2, {0, 0, 7}).Moved({-4, 0, 0});
}

Shape DomedRoof(const Design& design) {
    // Drum and dome have the same radius and the same 10 sides, so that their edges meet at 1.5.
    return Parapet(design.plan, Cream, Sand) + Lathe({{4, 0}, {4, 1.5f}}, 10, Cream).Without(Down) +
           Dome(4, 10, design.accent).Moved({0, 1.5f, 0});
}

Shape SteppedRoof(const Design& design) {
    const vec2 plan = 0.6f * design.plan;
    Shape roof = Parapet(design.plan, design.wall, RoofDeck) + Block({plan.x, 6, plan.y}, design.wall) +
                 Rod({0, 6, 0}, {0, 14, 0}, {0.35f, 0}, Red, 4);
    // Lengths come from the smaller plan of the upper block, not from the building's own.
    for (int wall = 0; wall < 4; ++wall)
        roof += OnWall(Rect({WallLength(plan, wall) - 1.6f, 3.4f}, 3.2f, 1, design.accent), plan, wall);
    return roof;
}

Shape Walls(const Design& design) {
    Shape walls = Block({design.plan.x, design.Height(), design.plan.y}, design.wall).Without(Up);
    for (int wall = 0; wall < 4; ++wall) {
        // Walls 0 and 1 are the ones on the street; the others get the plainer alley version.
        walls += OnWall(design.facade(design, WallLength(design.plan, wall), wall < 2), design.plan, wall);
    }
    return walls;
}

}

std::vector<Node> Buildings() {
    const Design designs[] = {
        {"CoralHouse", {18, 18}, 2, Coral, Teal, ShutteredFacade, TiledRoof},
        {"SaffronHouse", {19, 16}, 3, 0xf4cd6e, Pine, ShutteredFacade, TiledRoof},
        {"WhiteHouse", {16, 19}, 1, Chalk, Lapis, ShutteredFacade, TiledRoof},
        {"BrickFlats", {19, 19}, 4, Terracotta, Cream, ShutteredFacade, FlatRoof},
        {"MintFlats", {19, 18}, 3, Mint, Red, BalconyFacade, FlatRoof},
        {"RoseFlats", {18, 19}, 5, Rose, Teal, BalconyFacade, FlatRoof},
        {"SkyFlats", {19, 19}, 4, Sky, Orange, BalconyFacade, FlatRoof},
        {"WindHouse", {19, 18}, 1, Sand, Turquoise, ArchedFacade, WindTowerRoof},
        {"ClayHouse", {18, 19}, 2, Clay, Lapis, ArchedFacade, WindTowerRoof},
        {"Bathhouse", {19, 19}, 1, 0xe8b98a, Turquoise, ArchedFacade, DomedRoof},
        {"BlueTower", {18, 18}, 13, Chalk, 0x4c8cc4, RibbonFacade, SteppedRoof},
        {"TealTower", {19, 17}, 10, Cream, 0x349aa3, RibbonFacade, SteppedRoof},
        {"SlateOffice", {19, 19}, 7, 0x6d7f99, 0xa9d6ea, RibbonFacade, FlatRoof},
    };
    std::vector<Node> nodes;
    for (const Design& design : designs) {
        nodes.push_back({design.name, Walls(design)});
        nodes.push_back({design.name + "Roof", design.roof(design).Moved({0, design.Height(), 0})});
    }
    return nodes;
}

}
