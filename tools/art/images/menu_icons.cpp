/*
 * Builds the menu icons as shapes centred near the origin, with y up. Larger drawings have a
 * function each, while simple ones are composed in MenuIcons from a few shared parts that are
 * turned, flipped or moved. Nothing is rasterised here: each entry pairs a shape with the name
 * that becomes its file name, so names must stay unique within the icons folder.
 */
#include "tools/art/images/icons.h"

namespace art::flat {
namespace {

Shape Star() {
    std::vector<Point> corners;
    corners.reserve(10);
    // Tips at radius 10 alternate with notches at 4.7, every 36 degrees from the top. The lowest
    // tips reach only -8.1, so the star then moves down to look centred.
    for (int i = 0; i < 10; ++i) corners.push_back(Polar(i % 2 == 0 ? 10 : 4.7f, 90 + 36.0f * float(i)));
    return Polygon(corners).Moved({0, -0.7f});
}

Shape Sliders() {
    // Over cuts a gap into the line around the knob, which keeps the two apart in a single colour.
    const auto row = [](Point knob) { return Over(Disc(knob, 2.5f), Stroke({{-9, knob.y}, {9, knob.y}}, 1.8f)); };
    return row({3.5f, 6.5f}) | row({-3.5f, 0}) | row({2, -6.5f});
}

Shape Globe() {
    // The discs overlap in a lens 4.3 to each side, since 11 - 6.7 = 4.3, and its outline serves
    // as the meridians.
    const Shape lens = Disc({-6.7f, 0}, 11) & Disc({6.7f, 0}, 11);
    return Disc({}, 9.3f).Outline(1.8f) | lens.Outline(1.5f) | Stroke({{-8.4f, 3.1f}, {8.4f, 3.1f}}, 1.5f).Around(2);
}

Shape Gamepad() {
    const Shape body = Box({0, 2}, {9, 5}, 4.5f) | Stroke({{6, 2}, {7.8f, -4}}, 6.4f).Mirrored();
    const Shape cross = Stroke({{-2, 0}, {2, 0}}, 1.6f).Around(4).Moved({-5, 1.8f});
    return body - cross - Disc({3.8f, 0.7f}, 1.2f) - Disc({6.4f, 3}, 1.2f);
}

Shape Keyboard() {
    Shape keys = Stroke({{-4, -3.6f}, {4, -3.6f}}, 1.7f);
    for (const float x : {-7.0f, -3.5f, 0.0f, 3.5f, 7.0f}) {
        // The keys gather in one union first, so that a single subtraction cuts them out of the
        // case.
        keys = keys | Box({x, 3.4f}, {1, 1}, 0.3f) | Box({x, 0}, {1, 1}, 0.3f);
    }
    return Box({}, {10.8f, 7}, 2) - keys;
}

Shape Hand() {
    return Stroke({{-1.5f, 4.5f}, {-1.5f, -4}}, 3.2f) | Box({2.7f, -5.6f}, {5.4f, 4.8f}, 3.2f) |
           Stroke({{-6, -4}, {-1, -8.7f}}, 3) | Arc({-1.5f, 4.5f}, 5, -20, 200, 1.6f);
}

}

std::vector<Icon> MenuIcons() {
    const Shape skip = Polygon({{-6.5f, 6.5f}, {3, 0}, {-6.5f, -6.5f}}) | Stroke({{6.5f, 6.3f}, {6.5f, -6.3f}}, 2.6f);
    const Shape chevron = Stroke({{-3, 7}, {4, 0}, {-3, -7}}, 3);
    // One arm from the centre, repeated at quarter turns, makes the whole cross.
    const Shape cross = Stroke({{0, 0}, {6.5f, 6.5f}}, 2.8f).Around(4);
    const Shape bar = Stroke({{-8, 0}, {8, 0}}, 2.6f);
    // The sound_off cross shrinks to 0.42, which thins its 2.8 stroke to about 1.2. Growing it by
    // 0.4 on each side brings it back to about 2, the width of the sound_on arcs.
    const Shape speaker = Polygon({{-9.5f, 2.6f}, {-6, 2.6f}, {-1, 7.3f}, {-1, -7.3f}, {-6, -2.6f}, {-9.5f, -2.6f}});
    const Shape door = Stroke({{1, 9}, {-8, 9}, {-8, -9}, {1, -9}});
    // The arrow points right for both exit and enter; only the door flips, and the arrow shifts
    // left to pass through its opening.
    const Shape arrow = Stroke({{-2, 0}, {9, 0}}) | Stroke({{5, 4.3f}, {9.3f, 0}, {5, -4.3f}});
    const Shape note = Disc({-5.5f, -6.5f}, 3.2f) | Stroke({{-3.3f, -6}, {-3.3f, 6}}, 2);
    return {
        {"play", Polygon({{-5, 8}, {8, 0}, {-5, -8}}, 1.2f)},
        {"pause", Box({4.3f, 0}, {2.3f, 8}, 1.2f).Mirrored()},
        {"stop", Box({}, {7, 7}, 1.8f)},
        {"next", skip},
        {"previous", skip.Flipped()},
        {"close", cross},
        {"check", Stroke({{-7.5f, -0.5f}, {-2.5f, -5.5f}, {7.5f, 5.5f}}, 3)},
        {"plus", bar.Around(4)},
        {"minus", bar},
        {"arrow_right", chevron},
        {"arrow_up", chevron.Turned(90)},
        {"arrow_left", chevron.Turned(180)},
        {"arrow_down", chevron.Turned(270)},
        {"menu", bar | bar.Moved({0, 6.3f}).Around(2)},
        {"settings", (Disc({}, 7.6f) | Box({0, 8}, {2.1f, 2.4f}, 0.9f).Around(8)) - Disc({}, 3.4f)},
        {"sound_on", speaker | Arc({}, 4.8f, -45, 45, 2) | Arc({}, 9.3f, -48, 48, 2)},
        {"sound_off", speaker | cross.Scaled(0.42f).Grown(0.4f).Moved({6.3f, 0})},
        {"music", note | note.Moved({10.5f, 2}) | Polygon({{-3.5f, 7}, {7.4f, 9.3f}, {7.4f, 6.8f}, {-3.5f, 4.5f}})},
        {"restart", Arc({}, 8, 50, 340, 2.6f) | Polygon({{2.6f, 2.8f}, {9, 2.8f}, {9, 9.2f}}, 0.5f)},
        {"exit", door | arrow},
        {"enter", door.Flipped() | arrow.Moved({-6.5f, 0})},
        {"info", Disc({}, 10) - Disc({0, 4.6f}, 1.6f) - Stroke({{0, 0}, {0, -5}}, 2.6f)},
        {"star", Star()},
        {"tune", Sliders()},
        {"language", Globe()},
        {"gamepad", Gamepad()},
        {"keyboard", Keyboard()},
        {"mouse", Box({}, {6.5f, 10}, 6.4f).Outline(2) | Stroke({{0, 5.5f}, {0, 2}}, 2.4f)},
        {"touch", Hand()},
        {"clock", Disc({}, 9.3f).Outline(2) | Stroke({{0, 5}, {0, 0}, {4, -2.5f}}, 2)},
    };
}

}
