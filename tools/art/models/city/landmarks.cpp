/*
 * Builds the large buildings of the city and hands them out as named nodes. Gate, DomedHall and
 * Bazaar are put together from Archway, Crown and the pieces of ornament.h, while TelevisionTower
 * is only lathed and painted. Pieces are mostly drawn about x = 0 or on the right alone, then
 * doubled with Paired or repeated with Around, so the order of moving and copying decides where
 * the copies land.
 */
#include "tools/art/models/city/city_kit.h"
#include "tools/art/models/city/ornament.h"
#include "tools/art/models/shapes/primitives.h"

namespace art {

using namespace palette;

namespace {

constexpr Colour Shadow = 0x5a4034;

/// A wall, centred in z, with a pointed opening right through it and a tiled rim on both faces.
Shape Archway(vec3 size, vec2 opening, float rim) {
    const Outline arch = Arch(opening);
    // The loop below joins arch[i] to border[i], which works because both outlines come from Arch
    // and list their points alike. The wider size leaves one rim at each side and 1.3 rims over
    // the tip.
    const Outline border = Arch(opening + vec2(2, 1.3f) * rim);
    const float half = size.z / 2;
    // The pier fills the wall from the border's foot outward: in Gate, with that foot at 11.1, it
    // is 17 - 11.1 = 5.9 wide and centred at x = 14.05. Its inner face is dropped because the
    // tiled rim hides it.
    Shape side = Block({size.x / 2 - border[0].x, size.y, size.z}, Sand)
                     .Without(-Right)
                     .Moved({(size.x / 2 + border[0].x) / 2, 0, 0});
    // Half the outline is enough, since Paired mirrors the finished side.
    for (std::size_t i = 0; i < arch.size() / 2; ++i) {
        const Outline tiles{arch[i], arch[i + 1], border[i + 1], border[i]};
        side += Polygon({{arch[i], -half}, {arch[i], half}, {arch[i + 1], half}, {arch[i + 1], -half}}, Cream, -Right);
        side += Polygon(Upright(tiles, half), Turquoise, Forward) + Polygon(Upright(tiles, -half), Turquoise, Back);
        // Beside the first segment the pier already fills the wall. The later ones need a spandrel
        // up to size.y, so the border's tip must stay below that: Gate's is at 15 + 1.3 * 1.1 =
        // 16.43, under 17.
        if (i == 0) continue;
        const Outline spandrel{border[i], border[i + 1], {border[i + 1].x, size.y}, {border[i].x, size.y}};
        side += Polygon(Upright(spandrel, half), Lapis, Forward) + Polygon(Upright(spandrel, -half), Lapis, Back);
    }
    const Shape rosette =
        Pane(Circle(0.055f * opening.x, 8), Saffron) + Pane(Circle(0.028f * opening.x, 8), Chalk).Moved({0, 0, Relief});
    const Shape face = rosette.Moved({0.42f * opening.x, border[3].y - 0.06f * opening.x, half + Relief}).Paired();
    return side.Paired() + face.Around(2);
}

/// The storey that closes an archway, with a frieze on both faces.
Shape Crown(vec3 size) {
    // Box is centred on its middle, so the slab spans size.y - 0.05 to size.y + 0.45 and bites
    // into the block rather than sharing its top plane.
    return Block(size, Sand) + Frieze({size.x - 1, 0.55f * size.y}).Moved({0, 0.5f * size.y, size.z / 2}).Around(2) +
           Box({size.x + 0.8f, 0.5f, size.z + 0.8f}, Cream).Moved({0, size.y + 0.2f, 0});
}

Shape Minaret(float radius, float height) {
    const auto drum = [&](float from, float to, float girth, Colour colour) {
        return Lathe({{girth * radius, from * height}, {girth * radius, to * height}}, 8, colour).Without(Down);
    };
    const Shape balcony =
        Lathe({{radius, 0.72f * height}, {1.7f * radius, 0.78f * height}, {1.7f * radius, 0.81f * height}}, 8, Cream);
    return drum(0, 0.75f, 1, Sand) + drum(0.28f, 0.34f, 1.06f, Turquoise) + drum(0.5f, 0.56f, 1.06f, Turquoise) +
           drum(0.66f, 0.72f, 1.06f, Lapis) + balcony + drum(0.8f, 0.93f, 0.8f, Sand) +
           Dome(1.1f * radius, 8, Turquoise).Moved({0, 0.93f * height, 0});
}

Shape Gate() {
    // Row spreads its copies evenly about the middle, so the niches stand at 4.9 - 3.8 = 1.1, just
    // above the plinth, and at 8.7.
    const Shape niches = Niche({3.2f, 5.6f}, 0.35f, Turquoise, Clay).Row(2, {0, 7.6f, 0}).Moved({14.2f, 4.9f, 4});
    const Shape plinth = Block({7.3f, 0.9f, 8.3f}, Clay).Moved({13.5f, 0, 0});
    // The crown's slab ends at 19.95, so a foot at 19.8 is sunk into it and leaves no gap.
    const Shape turret = Minaret(1.05f, 8.5f).Moved({14.6f, 19.8f, 0});
    return Archway({34, 17, 8}, {20, 15}, 1.1f) + Crown({34, 2.5f, 8}).Moved({0, 17, 0}) +
           (niches.Paired().Around(2) + (plinth + turret).Paired());
}

Shape DomedHall() {
    const vec2 plan(30, 22);
    Shape hall = Block({plan.x, 9, plan.y}, Sand).Without(Up) + Parapet(plan, Cream, Sand).Moved({0, 9, 0});
    const Shape niche = Niche({2.6f, 4.8f}, 0.35f, Turquoise, Shadow).Moved({0, 0.8f, 0});
    for (int wall = 0; wall < 4; ++wall) {
        const float length = WallLength(plan, wall);
        // The row has to fit its wall: seven niches take 6 * 4.2 + 3.3 = 28.5 of 30, and five take
        // 20.1 of 22.
        hall += OnWall(niche.Row(wall % 2 == 0 ? 7 : 5, {4.2f, 0, 0}) + Frieze({length - 1, 1}).Moved({0, 7.5f, 0}),
                       plan, wall);
    }

    // Closes the portal's opening. Once placed, its front is at z = 11.4, which hides the hall's
    // own niches at 11.1 behind it.
    const Shape backWall = Block({12.8f, 13, 0.6f}, Teal).Without(Back) +
                           Niche({3, 4.6f}, 0.4f, Saffron, Bark).Moved({0, 0, 0.3f}) +
                           Niche({1.2f, 2.2f}, 0.2f, Chalk, Lapis).Row(3, {2, 0, 0}).Moved({0, 6, 0.3f});
    const Shape portal =
        Archway({13, 13, 4}, {8, 11.4f}, 0.7f) + Crown({13, 2, 4}).Moved({0, 13, 0}) + backWall.Moved({0, 0, -0.9f});
    // The middle of a side of the 16-sided drum is 7.5 * cos(11.25 degrees) = 7.36 from the axis.
    // A change to the drum's radius or sides has to be carried over here.
    const Shape lantern = Niche({1.1f, 2.4f}, 0.2f, Turquoise, Shadow).Moved({0, 12, 7.36f}).Around(16);
    const Shape drum = Lathe({{7.5f, 9}, {7.5f, 15.6f}}, 16, Sand).Without(Down) +
                       Lathe({{7.8f, 15.4f}, {7.8f, 17}}, 16, Lapis) + lantern;
    const Shape dome = Dome(8.2f, 16, Turquoise).Moved({0, 17, 0});
    return hall + portal.Moved({0, 0, 12}) + (drum + dome).Moved({0, 0, -1}) +
           Minaret(1.2f, 27).Moved({7.7f, 0, 12.4f}).Paired();
}

Shape Bazaar() {
    const vec2 plan(32, 14);
    Shape bazaar = Block({plan.x, 7, plan.y}, Clay).Without(Up) + Parapet(plan, Cream, Sand).Moved({0, 7, 0});
    const Shape carpet = Pane(Rectangle({1.7f, 2.5f}), Red) +
                         Pane(Rectangle({1.3f, 2.1f}), Lapis).Moved({0, 0, 0.02f}) +
                         Pane({{0, -0.8f}, {0.5f, 0}, {0, 0.8f}, {-0.5f, 0}}, Saffron).Moved({0, 0, 0.04f});
    const Shape shop = Niche({3.2f, 4.6f}, 0.35f, Cream, Shadow);
    for (int wall = 0; wall < 4; ++wall) {
        bazaar += OnWall(shop.Row(wall % 2 == 0 ? 7 : 3, {4.4f, 0, 0}) +
                             Frieze({WallLength(plan, wall) - 1, 0.8f}).Moved({0, 5.8f, 0}),
                         plan, wall);
    }
    // The dark pane ends up at z = 7.2, in front of the shops that the loop put at 7.1.
    const Shape portal = Archway({9, 9, 2}, {5, 7.6f}, 0.55f) + Crown({9, 1.5f, 2}).Moved({0, 9, 0}) +
                         Pane(Rectangle({6, 9}), Shadow).Moved({0, 4.5f, -0.5f});
    // The carpets land at x = 8.8 and 13.2, the middles of the two outermost shops, and 3 * Relief
    // clears the shop's inner pane at 2 * Relief.
    return bazaar + OnWall(carpet.Row(2, {4.4f, 0, 0}).Moved({11, 1.9f, 3 * Relief}).Paired(), plan, 0) +
           portal.Moved({0, 0, 7.7f}) +
           (WindTower(3.4f, 10).Moved({13, 7, 3}) + Dome(2.8f, 10, Sand).Moved({7.4f, 7, -1})).Paired() +
           Dome(4.2f, 12, Turquoise).Moved({0, 9, -1}) +
           Lathe({{4.1f, 7}, {4.1f, 9}}, 12, Cream).Without(Down).Moved({0, 0, -1});
}

Shape TelevisionTower() {
    // Paint goes by the middle of a face, so these limits belong to the profile below: the ring
    // from 60.5 to 64 has its middle at 62.25 and becomes glass.
    const auto isWindow = [](const Face& face) { return face.Centre().y > 61 && face.Centre().y < 63.5f; };
    const Shape shaft = Lathe({{6, 0}, {3.2f, 8}, {2, 55}}, 8, Chalk).Without(Down);
    const Shape pod = Lathe({{2, 53}, {7.5f, 59}, {8.5f, 60.5f}, {8, 64}, {5, 66}, {1.2f, 68}}, 12, Chalk)
                          .Painted(Turquoise, [](const Face& face) { return face.Centre().y < 58; })
                          .Painted(Glass, isWindow);
    // Only the ring from 74 to 80, with its middle at 77, turns white.
    const Shape mast =
        Lathe({{0.9f, 68}, {0.7f, 74}, {0.45f, 80}, {0, 88}}, 6, Red).Painted(Chalk, [](const Face& face) {
            return face.Centre().y > 75 && face.Centre().y < 79;
        });
    return shaft + pod + mast;
}

}

std::vector<Node> Landmarks() {
    return {{"Gate", Gate()}, {"DomedHall", DomedHall()}, {"Bazaar", Bazaar()}, {"TelevisionTower", TelevisionTower()}};
}

}
