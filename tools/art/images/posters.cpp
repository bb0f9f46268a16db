/*
 * Paints five still posters and one looping video out of flat shapes. Each scene starts from a
 * gradient, often with the rays of Sunburst, and chains Fill calls from the background to the
 * front, so moving a call changes what hides what. Helpers such as Skyline, Dome and PaintCar
 * build parts around the origin, which the scenes then scale, turn and move into place.
 * WritePosters saves the stills one after another, then paints the video's frames in parallel and
 * hands them over in order.
 */
#include "tools/art/images/posters.h"

#include <algorithm>
#include <cmath>
#include <future>

#include "tools/art/images/icons.h"
#include "tools/art/images/picture.h"

namespace art {
namespace {

using namespace flat;
using namespace palette;

const glm::ivec2 Tile(320, 320);
// Height sets the scale of a picture, so the banner shows 16/9 as much width as a tile and needs
// scenery further out.
const glm::ivec2 Banner(640, 360);
const Point Twinkles[] = {{-9, 8}, {8.6f, 9}, {9.6f, -1}, {-9.8f, -2}};

Shape Below(float y) {
    // The top edge lies at y and the box reaches 40 down and 60 to each side, so it serves as
    // ground, as a liquid's level and as a cutter.
    return Box({0, y - 20}, {60, 20}, 0);
}

Shape Sparkle(Point center, float radius) {
    // Scaling comes before moving; the other way round, the centre would be scaled as well.
    return Polygon({{0, 1}, {0.22f, 0}, {-0.22f, 0}}, 0.03f).Around(4).Scaled(radius).Moved(center);
}

Shape IconNamed(std::string_view name) {
    const std::vector<Icon> icons = HudIcons();
    // An unknown name gives the end index, for which at() throws. The shape is returned as a copy,
    // since the list dies here.
    return icons.at(std::ranges::find(icons, name, &Icon::name) - icons.begin()).shape;
}

Picture Sunburst(glm::ivec2 size, Colour top, Colour bottom) {
    Picture picture(size, top, bottom);
    // The rays form one shape and are filled once, so their overlap at the centre gets no brighter
    // than the rest. Each is about 15 degrees wide, half of the 30 degree spacing.
    picture.Fill(Polygon({{0, 0}, {4, 30}, {-4, 30}}, 0).Around(12), White, 0.12f);
    for (const Point& place : Twinkles) picture.Fill(Sparkle(place, 1.2f), White, 0.85f);
    return picture;
}

/// 10 high, on the origin.
Shape Dome() {
    // The disc reaches down to -1, so whatever is painted in front has to hide its underside.
    return Disc({0, 3.4f}, 4.4f) | Polygon({{-3, 6.5f}, {0, 9}, {3, 6.5f}}, 0.1f) | Stroke({{0, 9}, {0, 10.4f}}, 0.35f);
}

/// Pointed, 6 high, on the origin.
Shape Archway() {
    // The two arcs meet at about 6.1. At height 3.4 they are 1.9 to each side, the same as the
    // box, so the walls run smoothly into the point.
    return Box({0, 1}, {1.9f, 2.6f}, 0) | (Disc({1, 3.4f}, 2.9f) & Disc({-1, 3.4f}, 2.9f));
}

/// 24 wide, on the origin.
Shape Skyline() {
    const Shape tower = Stroke({{7.4f, 0}, {7.4f, 8}}, 0.7f) | Box({7.4f, 8}, {1.3f, 0.7f}, 0.6f) |
                        Stroke({{7.4f, 8}, {7.4f, 11}}, 0.25f);
    // These boxes are centred on the ground line, so half of each lies below it. The whole spans
    // -11.7 to 11.7 and stays within the 24 that Repeated uses.
    return Box({-10, 0}, {1.7f, 5}, 0.2f) | Box({-4, 0}, {3.4f, 2.4f}, 0) | Dome().Scaled(0.5f).Moved({-4, 2.2f}) |
           Box({1.2f, 0}, {1.3f, 6}, 0.2f) | Box({4.2f, 0}, {1.8f, 3.6f}, 0.2f) | tower |
           Box({10.2f, 0}, {1.5f, 3}, 0.2f);
}

/// Side by side, so that moving it by 24 changes nothing.
Shape Repeated(const Shape& shape, Point by) {
    // Three copies span -36 to 36, so a shift of up to 12 either way still covers -24 to 24.
    return (shape.Moved({-24, 0}) | shape | shape.Moved({24, 0})).Moved(by);
}

Shape Cloud(Point center) {
    return (Box({}, {3.4f, 0.9f}, 0.9f) | Disc({-0.8f, 0.9f}, 1.5f) | Disc({1.2f, 0.6f}, 1.1f)).Moved(center);
}

void PaintCar(Picture& picture, Point center, float scale, float degrees, Colour paint) {
    // Scales and turns about the car's own origin before moving, so the parts stay together.
    // Positive degrees lift the front, which is on the right.
    const auto placed = [&](const Shape& shape) { return shape.Scaled(scale).Turned(degrees).Moved(center); };
    const Shape cabin = Polygon({{-7, 1}, {-4.6f, 5}, {2, 5}, {5.6f, 1}});
    const Shape wheels = Disc({6, -3.6f}, 2.7f).Mirrored();
    picture.Fill(placed(Box({0, -1.2f}, {10.6f, 2.7f}, 1.8f) | cabin), paint)
        .Fill(placed(cabin.Grown(-0.9f) - Below(1.7f) - Box({-1.2f, 3}, {0.4f, 3}, 0)), Sky)
        .Fill(placed(Box({0, -0.4f}, {8, 0.3f}, 0.3f)), Chalk)
        .Fill(placed(Box({9.7f, 0}, {0.8f, 0.6f}, 0.5f)), Saffron)
        .Fill(placed(wheels), Ink)
        .Fill(placed(wheels.Grown(-1.3f)), Stone);
}

Picture TeaHouse() {
    // The mirrored discs bite into both sides and narrow the glass from 4.4 to 3.2 at its waist.
    const Shape glass =
        (Box({0, -1.6f}, {4.4f, 5.8f}, 1.8f) | Box({0, 3}, {4.4f, 1.4f}, 0.2f)) - Disc({12.4f, -0.4f}, 9.2f).Mirrored();
    // The second arc begins where the first ends, near (-0.34, 7.34), and bends the other way,
    // which makes an S.
    const Shape steam = Arc({0, 6.4f}, 1, 110, 250, 0.55f) | Arc({-0.68f, 8.28f}, 1, -70, 70, 0.55f);
    return Sunburst(Tile, Turquoise, Teal)
        .Fill(Below(-8.6f), Lapis)
        .Fill(Polygon({{-8, -7}, {8, -7}, {5, -8.6f}, {-5, -8.6f}}, 0.4f), Chalk)
        .Fill(glass, White, 0.7f)
        .Fill(glass.Grown(-0.45f) & Below(2.4f), 0xb8401c)
        .Fill(Stroke({{-4, 4.3f}, {4, 4.3f}}, 0.6f), Saffron)
        .Fill(Stroke({{-1.9f, 1}, {-1.8f, -1.5f}, {-2.4f, -4.8f}}, 0.5f), White, 0.45f)
        .Fill(Box({}, {1, 1}, 0.25f).Turned(12).Moved({6, -5.6f}), White)
        .Fill(steam.Moved({-1.8f, 0}) | steam.Moved({0.3f, 0.8f}) | steam.Moved({2.4f, 0}), White, 0.8f);
}

Picture Garage() {
    Picture picture = Sunburst(Tile, Saffron, Orange);
    picture.Fill(Below(-8), Slate)
        .Fill(Disc({0, 5.6f}, 4.4f), Lapis)
        .Fill(IconNamed("wrench").Scaled(0.3f).Moved({0, 5.6f}), White);
    // The wheels reach down to about -8.8, below the road's edge at -8, so the car stands on the
    // road and not behind it.
    PaintCar(picture, {0, -3.8f}, 0.8f, 0, Red);
    return picture;
}

Picture IceCream() {
    const Shape cone = Polygon({{-3.8f, -0.6f}, {3.8f, -0.6f}, {0, -10}}, 0.4f);
    const Shape scoop = Disc({}, 3.5f) | Disc({2.6f, -2.2f}, 1.5f).Mirrored() | Disc({0, -2.7f}, 1.5f);
    Picture picture = Sunburst(Tile, 0x9d62c4, Plum);
    picture.Fill(cone, Clay);
    for (const float y : {-2.0f, -4.4f, -6.8f, -9.2f}) {
        // Each pass draws two crossing lines, and the intersection trims them to the cone.
        picture.Fill(Stroke({{-4, y - 2}, {4, y + 4}}, 0.25f).Mirrored() & cone, Wood);
    }
    picture.Fill(scoop.Scaled(1.12f).Moved({0, 2}), Rose)
        .Fill(scoop.Moved({0, 6.4f}), Saffron)
        .Fill(Arc({0, 6.4f}, 2.6f, 110, 160, 0.5f), White, 0.6f);
    for (const Point nut : {Point(1, 8.2f), Point(-1, 6.2f), Point(2, 6), Point(0.3f, 4.6f), Point(-2.4f, 4.4f)}) {
        // The position doubles as the angle, which scatters the nuts without random numbers: x = 1
        // gives 90 degrees and x = 0.3 gives 27.
        picture.Fill(Stroke({nut, nut + Polar(0.5f, 90 * nut.x)}, 0.5f), Leaf);
    }
    return picture;
}

/// One frame of a loop; the phase runs from 0 to 1.
Picture HelicopterTour(float phase) {
    // The loop closes because each motion ends where it began: one full bob, 11 full rotor turns,
    // and scenery that shifts by exactly the 24 at which it repeats.
    const float bob = Polar(0.6f, 360 * phase).y;
    const auto placed = [&](const Shape& shape) { return shape.Scaled(0.75f).Turned(-8).Moved({0, 3 + bob}); };
    const Shape cabin = Box({3, 0}, {6, 3.8f}, 3.8f);
    const Shape tail = Polygon({{-1, 2}, {-9, 1.6f}, {-10.6f, 4}, {-10.2f, 0.4f}, {-1, -1.6f}}, 0.4f);
    const Shape skids = Stroke({{-1.6f, -5.8f}, {7.4f, -5.8f}, {8.8f, -4.8f}}, 0.7f) |
                        Stroke({{3, 5.4f}, {3, 0}, {0.4f, -5.8f}}, 0.7f) | Stroke({{3, 0}, {5.6f, -5.8f}}, 0.7f);
    // Half the rotor's length as seen from the side, from 1 to 9.5. At 60 frames it turns 66
    // degrees per frame, so frame 1 gives about 4.5. The faint bar behind it always has the full
    // 9.5.
    const float blade = 1 + 8.5f * std::abs(Polar(1, 360 * 11 * phase).x);
    return Picture(Tile, Water, Cream)
        .Fill(Disc({7.6f, 8}, 2.4f), Saffron)
        .Fill(Repeated(Skyline().Flipped(), {0, -9}), Sky)
        .Fill(Repeated(Cloud({-6, 8.4f}) | Cloud({5, -0.6f}), {12 - 24 * phase, 0}), White, 0.85f)
        .Fill(Repeated(Skyline(), {12 - 24 * phase, -11.4f}) | Below(-11), Lapis)
        .Fill(placed(skids), Slate)
        .Fill(placed(cabin | tail), Red)
        .Fill(placed(cabin.Grown(-0.7f) & Box({8, 3.6f}, {4.2f, 4}, 0.8f)), Sky)
        .Fill(placed(Box({3, 5.6f}, {9.5f, 0.4f}, 0.4f)), Slate, 0.25f)
        .Fill(placed(Box({3, 5.6f}, {blade, 0.35f}, 0.35f)), Slate);
}

Picture StuntCup() {
    const Shape ramps = Polygon({{23, -9}, {9.5f, -9}, {9.5f, -4}}, 0.1f).Mirrored();
    Picture picture = Sunburst(Banner, Orange, Saffron);
    // The road's dashes sit at -4, 4 and 12; repeated every 24, they keep an even spacing of 8.
    picture.Fill(Disc({0, 1}, 8.6f), Cream, 0.8f)
        .Fill(Repeated(Skyline(), {0, -9}), Terracotta, 0.55f)
        .Fill(ramps, Lapis)
        .Fill(Below(-9), Slate)
        .Fill(Repeated(Box({4, 0}, {2, 0.2f}, 0).Mirrored() | Box({12, 0}, {2, 0.2f}, 0), {0, -10.6f}), Chalk)
        .Fill(Polygon({{-6, 2}, {-14.6f, -1.8f}, {-5.4f, -0.4f}}, 0.3f), Water)
        .Fill(Polygon({{-6, 1.3f}, {-11, -0.7f}, {-5.6f, 0.2f}}, 0.2f), White);
    PaintCar(picture, {1, 3.2f}, 0.72f, 14, Red);
    return picture;
}

Picture BazaarNight() {
    Picture picture(Banner, 0x16204d, Plum);
    for (int i = 0; i < 24; ++i) {
        // Unrelated angle steps scatter the stars the same way on each run, with heights between
        // 1.5 and 11.5 and sizes of 0.3, 0.45 and 0.6.
        picture.Fill(Sparkle({Polar(20, 137.5f * i).x, 6.5f + Polar(5, 83.0f * i).y}, 0.3f + 0.15f * (i % 3)), Chalk);
    }
    // Subtracting an offset disc leaves a crescent.
    picture.Fill(Disc({15, 7}, 2.6f) - Disc({16.2f, 7.8f}, 2.3f), Cream)
        .Fill(Repeated(Skyline(), {3, -3.6f}), 0x272a63)
        .Fill(Dome().Moved({0, -2}), Turquoise)
        .Fill(Below(-2.4f) | Box({0, -2}, {5, 1.2f}, 0), Terracotta)
        .Fill(Below(-2.4f) - Below(-3.1f), Teal);
    const Colour lamps[] = {Saffron, Mint, Chalk, Coral};
    for (int bay = -4; bay <= 3; ++bay) {
        const float x = 6.0f * bay;
        const Shape archway = Archway().Moved({x, -11});
        picture.Fill(archway.Grown(0.45f), Sand).Fill(archway, Saffron).Fill(archway.Grown(-0.7f), Cream);
        // The wire spans 39 degrees to either side of straight down, about 3 units each way, so
        // its ends meet those of the neighbouring bays.
        picture.Fill(Arc({x + 3, 1}, 4.8f, 231, 309, 0.1f), Ink);
        for (int i = 0; i < 4; ++i) {
            // Lamps hang at 243, 261, 279 and 297 degrees, evenly about the lowest point, and
            // slightly outside the wire's radius of 4.8.
            const Shape lamp = Disc(Point(x + 3, 1) + Polar(5, 243.0f + 18 * i), 0.32f);
            picture.Fill(lamp.Grown(0.35f), lamps[i], 0.3f).Fill(lamp, lamps[i]);
        }
    }
    // The street comes last to cover the feet of the arches, which reach below -11.
    return picture.Fill(Below(-11), Slate);
}

}

void WritePosters(const std::filesystem::path& folder) {
    TeaHouse().WritePng(folder / "tea_house.png");
    Garage().WritePng(folder / "garage.png");
    IceCream().WritePng(folder / "ice_cream.png");
    StuntCup().WritePng(folder / "stunt_cup.png");
    BazaarNight().WritePng(folder / "bazaar_night.png");

    constexpr int FramesPerSecond = 20;
    constexpr int FrameCount = 3 * FramesPerSecond;
    std::vector<std::future<Picture>> painting;
    painting.reserve(FrameCount);
    // The phase stops at 59/60, since phase 1 would show the first frame twice. Frames can be
    // painted at once because each call works on its own Picture.
    for (int i = 0; i < FrameCount; ++i) painting.push_back(std::async(HelicopterTour, float(i) / FrameCount));
    std::vector<Picture> frames;
    frames.reserve(FrameCount);
    // Collecting in launch order keeps the frames in sequence, whichever finishes first, and get()
    // rethrows a failure from painting.
    for (auto& frame : painting) frames.push_back(frame.get());
    WriteVideo(folder / "helicopter_tour.avi", frames, FramesPerSecond);
}

}
