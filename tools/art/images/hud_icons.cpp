/*
 * Builds the HUD icons as flat shapes from discs, boxes, strokes, arcs and polygons, joined with
 * |, cut with - and intersected with &. Coordinates are centred on the origin with y up and reach
 * a little past 10 units each way. Each group function composes shared parts into named icons, and
 * HudIcons strings the groups together in order. Changing a shared part therefore changes each
 * icon that reuses it.
 */
#include "tools/art/images/icons.h"

namespace art::flat {
namespace {

/// A stick figure. Arms and legs each run from one tip, through the body, to the other.
Shape Figure(Point head, Point neck, Point hip, std::vector<Point> arms, std::vector<Point> legs) {
    // The limbs join the body only because the middle points of their strokes lie near the neck
    // and the hip, so those points have to move along with the body.
    return Disc(head, 2.4f) | Stroke({neck, hip}, 3.6f) | Stroke(std::move(arms), 2) | Stroke(std::move(legs), 2.4f);
}

std::vector<Icon> Figures() {
    // Lies 3.8 below the feet of the jump at y = -6.6. In the high jump the feet come to -6.6 *
    // 0.9 + 1 = -4.94, which widens the gap to about 5.5.
    const Shape ground = Stroke({{-5, -10.4f}, {5, -10.4f}}, 1.4f);
    const Shape jump = Figure({0, 8.6f}, {0, 3.6f}, {0, -0.5f}, {{-7, 9}, {-4, 4.8f}, {0, 3.8f}, {4, 4.8f}, {7, 9}},
                              {{-4, -6.6f}, {-4.6f, -2.6f}, {0, -1}, {4.6f, -2.6f}, {4, -6.6f}});
    const Shape walk =
        Figure({1, 8.6f}, {0.4f, 3.4f}, {-0.4f, -2}, {{-5, -1}, {-4, 2.6f}, {0.4f, 4}, {3, 0.8f}, {6, -0.2f}},
               {{-4.6f, -10}, {-1.8f, -6}, {-0.4f, -2}, {3, -5.4f}, {3.6f, -10}});
    // Half an arrowhead is drawn and mirrored. The arrow stands on the y axis near the origin, so
    // turning it by 180 degrees makes it point down in place, before it is moved aside.
    const Shape up = Stroke({{0, -4}, {0, 5}}, 1.8f) | Stroke({{0, 5.3f}, {2.6f, 2.5f}}, 1.8f).Mirrored();
    // The crouching figure shows one arm and one leg, as those strokes start at the body instead
    // of passing through it. The wing of "fly" gets its slots before it is mirrored, so both sides
    // have them.
    return {
        {"walk", walk},
        {"jump", jump | ground},
        {"high_jump", jump.Scaled(0.9f).Moved({-3.4f, 1}) | up.Moved({8, 0}) | ground},
        {"small", walk.Scaled(0.65f).Moved({-4, -3}) | up.Turned(180).Moved({6, 3})},
        {"crouch", Figure({3, 4.8f}, {0.8f, 0.4f}, {-4, -4}, {{0.8f, 0.6f}, {4, -1.6f}, {8, -1}},
                          {{-4, -4.4f}, {2.4f, -5}, {-1, -9.6f}, {2.4f, -9.6f}})},
        {"sprint", Figure({5, 8.2f}, {2.6f, 3.6f}, {-0.4f, -1.8f},
                          {{-4.4f, 2.4f}, {-1.6f, 5.2f}, {2.8f, 4}, {5.8f, 0.8f}, {9.4f, 2.4f}},
                          {{-8.4f, -5}, {-3.4f, -6}, {-0.4f, -1.8f}, {4.4f, -4.4f}, {2.6f, -9.8f}}) |
                       Stroke({{-10.4f, -1}, {-6, -1}}, 1.3f) | Stroke({{-10, 5.5f}, {-6.4f, 5.5f}}, 1.3f)},
        {"dance",
         Figure({-1.4f, 8.2f}, {-0.4f, 3.2f}, {1, -2}, {{-3.4f, -1}, {-6, 2}, {-0.4f, 3.6f}, {4.4f, 5.6f}, {7.4f, 10}},
                {{-3, -10}, {-2.6f, -5.4f}, {1, -2}, {5.6f, -4.4f}, {4, -8.6f}})},
        {"fly", (Polygon({{1.8f, -3}, {2.2f, 2}, {10.6f, 7}, {10, 2}, {7.6f, -2.6f}, {4.4f, -5.6f}}, 0.7f) -
                 Stroke({{6, 1}, {12, 2.4f}}, 0.9f) - Stroke({{5, -2}, {10, -2.6f}}, 0.9f))
                    .Mirrored()},
    };
}

std::vector<Icon> Characters() {
    const Shape eyes = Disc({3, 0}, 1.6f).Mirrored();
    // Angles run counter-clockwise from +x, so 225 to 315 is the bottom of the circle, around 270.
    const Shape smile = Arc({0, -1.6f}, 3.8f, 225, 315, 1.4f);
    const Shape aerial = Stroke({{0, 5}, {0, 9}}, 1.4f) | Disc({0, 9.4f}, 1.8f);
    const Shape horns = Polygon({{3.4f, 5}, {8, 10}, {7.4f, 3}}, 0.5f).Mirrored();
    const Shape face = Disc({0, -1.5f}, 8.4f) - eyes - smile;
    // In C++ - binds tighter than |, so a union needs its parentheses before eyes and smile are
    // cut from it. For the round character the eyes are moved first and then scaled about the
    // origin: (3, 3.4) * 1.4 = (4.2, 4.8), which lands inside the ears at (4.4, 5).
    return {
        {"character_aerial", face | aerial},
        {"character_horned", (Box({0, -2}, {7.8f, 8}, 3.5f) | horns) - eyes - smile},
        {"character_round", (Box({0, -2}, {10.5f, 7}, 7) | Disc({4.4f, 5}, 3.7f).Mirrored()) -
                                eyes.Moved({0, 3.4f}).Scaled(1.4f) - Arc({0, 4}, 8.6f, 235, 305, 1.5f)},
        {"characters", Over(face.Scaled(0.78f).Moved({-4, -2}), face.Scaled(0.68f).Moved({5, 4.5f}))},
    };
}

std::vector<Icon> Lamps() {
    // The second box starts at x = 8 - 6.6 = 1.4 and cuts the rounded box there, which leaves a
    // flat back and a round front.
    const Shape lamp = (Box({2, 0}, {8, 6}, 6) & Box({8, 0}, {6.6f, 9}, 0)).Outline(2);
    // Three parallel beams, 4.8 apart, each falling by the drop over 7 units of length; 2.2 gives
    // about 17 degrees.
    const auto beams = [](float drop) {
        const Shape beam = Stroke({{-3, 0}, {-10, -drop}}, 1.8f);
        return beam | beam.Moved({0, 4.8f}) | beam.Moved({0, -4.8f});
    };
    const Shape wave = Stroke({{-6, 7.4f}, {-7.2f, 3.4f}, {-5.8f, -2}, {-7, -8.6f}}, 1.5f);
    const Shape bulb = Disc({0, 2}, 5) | Box({0, -3}, {2.6f, 3}, 1) | Stroke({{-1.6f, -8.2f}, {1.6f, -8.2f}}, 2);
    const Shape ray = Stroke({{0, 7.4f}, {0, 9}}, 1.5f);
    // Mirroring the two turned rays gives five in all, at 0, 45 and 90 degrees to either side, and
    // none below, where the base is.
    const Shape rays = ray | (ray.Turned(45) | ray.Turned(90)).Mirrored();
    const Shape triangle = Polygon({{0, 8.6f}, {9.6f, -7.6f}, {-9.6f, -7.6f}}, 0.4f);
    const Shape indicator =
        Polygon({{-8.6f, 3}, {0.6f, 3}, {0.6f, 7.6f}, {9, 0}, {0.6f, -7.6f}, {0.6f, -3}, {-8.6f, -3}});
    // The inner triangle of "hazard" is outlined after it is scaled, so its line keeps the width
    // of 1.4.
    return {
        {"light", bulb | rays.Moved({0, 1.6f})},
        {"head_light", lamp | beams(0)},
        {"low_beam", lamp | beams(2.2f)},
        {"fog_light", lamp | beams(1.4f) | wave},
        {"hazard", triangle.Outline(1.8f) | triangle.Scaled(0.4f).Moved({0, -1.3f}).Outline(1.4f)},
        {"indicator_right", indicator},
        {"indicator_left", indicator.Flipped()},
    };
}

Shape Car() {
    const Shape body = Box({0, -1.4f}, {11, 3}, 2) | Polygon({{-7.4f, 1}, {-5, 5.6f}, {2.6f, 5.6f}, {6.4f, 1}});
    // The box taken out of the windows stays solid in the body as a post from x = -1.6 to -0.4.
    const Shape windows =
        Polygon({{-5.6f, 2}, {-4.2f, 4.6f}, {2.1f, 4.6f}, {4.2f, 2}}, 0.1f) - Box({-1, 3}, {0.6f, 3}, 0);
    // A plain union would swallow the upper halves of the wheels, whose centres lie on the body's
    // lower edge at y = -4.4.
    return Over(Disc({6, -4.4f}, 2.3f).Mirrored(), body - windows);
}

Shape Helicopter() {
    // The intersection limits the window to the upper front of the cabin: x from 9 - 4.8 = 4.2 and
    // y from 4 - 4.4 = -0.4 upward.
    const Shape cabin =
        Box({3.4f, -0.4f}, {7, 4.4f}, 4.4f) - (Box({3.4f, -0.4f}, {5.6f, 3}, 3) & Box({9, 4}, {4.8f, 4.4f}, 0));
    const Shape tail = Polygon({{-2, 2}, {-9, 1.6f}, {-10.4f, 4}, {-10, 0.2f}, {-2, -1.8f}}, 0.6f);
    const Shape rotor = Stroke({{-6, 7.2f}, {10.6f, 7.2f}}, 1.6f) | Stroke({{2.4f, 7}, {2.4f, 4}}, 1.8f);
    const Shape strut = Stroke({{0.6f, -4.4f}, {0.6f, -7.6f}}, 1.4f);
    return cabin | tail | rotor | strut | strut.Moved({5, 0}) |
           Stroke({{-2.6f, -7.8f}, {8.6f, -7.8f}, {10.2f, -6.6f}}, 1.5f);
}

std::vector<Icon> Vehicles() {
    // The arrowhead sits round the arc's end at 35 degrees, near (7.9, 4.5), so the two have to be
    // changed together.
    const Shape turn = Arc({0, -1}, 9.6f, 35, 140, 1.8f) | Polygon({{9, 7.6f}, {9.6f, 2.6f}, {4.8f, 3.8f}}, 0.4f);
    // Drawn upright so that a plain box can cut the jaw; the icon is tilted afterwards.
    const Shape wrench = (Disc({0, 6.4f}, 5.2f) | Stroke({{0, 3}, {0, -10}}, 4)) - Box({0, 10}, {2, 4.4f}, 1);
    const Shape camera = Box({0, -1}, {10, 7}, 2.2f) | Box({0, 5}, {4.2f, 3.6f}, 1.5f);
    const Shape bell = Polygon({{-10, 3.4f},
                                {-7, 1.8f},
                                {2, 1.8f},
                                {6, 3},
                                {10, 6.6f},
                                {10, -4.6f},
                                {6, -1},
                                {2, 0.2f},
                                {-7, 0.2f},
                                {-10, -1.4f}},
                               0.6f);
    // The bowl's arc runs from y = 1.5 - 2.1 = -0.6 to 3.6, exactly where the two horizontal
    // strokes end.
    const Shape letterP = Stroke({{-1.8f, -3.6f}, {-1.8f, 3.6f}, {0.4f, 3.6f}}, 1.6f) |
                          Arc({0.4f, 1.5f}, 2.1f, -90, 90, 1.6f) | Stroke({{-1.8f, -0.6f}, {0.4f, -0.6f}}, 1.6f);
    const Shape spokes =
        Stroke({{-8.6f, 0.6f}, {8.6f, 0.6f}}, 2.4f) | Stroke({{0, 0}, {0, -8.6f}}, 2.4f) | Disc({}, 3.2f);
    // Eight copies stand 45 degrees apart, and the disc fills the middle.
    const Shape burst = Polygon({{0, 10.4f}, {2.2f, 4}, {0, 0}, {-2.2f, 4}}, 0.4f).Around(8) | Disc({}, 4.6f);
    // The arc of "power" ends at 410, which is 50 past a full turn, so the gap lies between 50 and
    // 130 degrees, centred on the top where the bar stands.
    return {
        {"car", Car()},
        {"helicopter", Helicopter()},
        {"flip", Car().Scaled(0.8f).Moved({0, -4}) | turn},
        {"turn_right", turn.Grown(0.4f).Moved({0, -5})},
        {"turn_left", turn.Grown(0.4f).Moved({0, -5}).Flipped()},
        {"wrench", wrench.Turned(-45)},
        {"camera", camera - Disc({0, -0.8f}, 3.8f).Outline(1.7f)},
        {"horn", bell | Box({-1.6f, -2.2f}, {4.4f, 3}, 3).Outline(1.6f)},
        {"nitrous",
         Polygon({{2.6f, 10.2f}, {-6, -1.4f}, {-0.8f, -1.4f}, {-2.6f, -10.2f}, {6, 1.8f}, {0.8f, 1.8f}}, 0.6f)},
        {"handbrake", Disc({}, 7).Outline(1.7f) | Arc({}, 10.4f, -38, 38, 1.6f).Mirrored() | letterP},
        {"steering", Disc({}, 9.2f).Outline(2.4f) | spokes},
        {"tilt", Box({}, {7, 4}, 1.4f).Outline(1.8f).Turned(20) | Arc({}, 10.6f, 70, 150, 1.5f).Around(2)},
        {"power", Arc({0, -0.8f}, 8, 130, 410, 2.5f) | Stroke({{0, 9.4f}, {0, 0.6f}}, 2.5f)},
        {"push", burst},
    };
}

}

std::vector<Icon> HudIcons() {
    std::vector<Icon> icons;
    // The elements of a braced list are const, so the icons are copied out of it; the list lives
    // until the loop ends.
    for (const auto& group : {Figures(), Characters(), Lamps(), Vehicles()})
        icons.insert(icons.end(), group.begin(), group.end());
    return icons;
}

}
