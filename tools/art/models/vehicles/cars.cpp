/*
 * Assembles the four cars as models of named nodes. Each car function sets its lines and its
 * extras and passes them to Car, which builds the body, cuts the panels into cells, and adds trim,
 * wheels and lamps. The body panels share one paint material, whereas glass, trim and wheels keep
 * the colours of their faces. Lamps and trim take their places from the same CarLines as the body,
 * so they follow when a car is made longer or taller.
 */
#include <string>

#include "tools/art/models/shapes/primitives.h"
#include "tools/art/models/vehicles/car_body.h"
#include "tools/art/models/vehicles/vehicles.h"

namespace art {

using namespace palette;

namespace {

// Also selects the rounder wheels in Car, which compares against this very constant.
constexpr float FineCell = 0.15f;
constexpr float CoarseCell = 0.55f;

/// A right wheel, about its hub.
Shape Wheel(int sides) {
    const float rim = 0.23f;
    const Shape tyre =
        Lathe({{WheelRadius - 0.03f, -0.12f},
               {WheelRadius, -0.08f},
               {WheelRadius, 0.09f},
               {WheelRadius - 0.04f, 0.13f},
               {rim, 0.13f},
               {rim - 0.02f, 0.1f}},
              sides, Ink)
            .Painted(Steel, [&](const Face& face) {
                // Picks out the sloping ring inside the rim, whose centres lie midway between 0.13
                // and 0.1, at 0.115. The radius test rules out the outer shoulder, whose centres
                // are at about 0.11.
                const vec3 centre = face.Centre();
                return centre.y > 0.11f && centre.y < 0.12f && glm::length(vec2(centre.x, centre.z)) < rim;
            });
    // The spokes stand 1.5 cm in front of the dark disc at 0.1 and end on the sloping ring, which
    // has a radius of 0.22 at this height.
    const Shape spoke =
        Patch({{-0.045f, 0}, {0.045f, 0}, {0.028f, rim - 0.01f}, {-0.028f, rim - 0.01f}}, Chalk).Moved({0, 0.115f, 0});
    // The wheel is built lying flat with its outer face up; the turn brings that face to the
    // right.
    return (tyre + spoke.Around(5) + Patch(Circle(0.055f, 6), Steel).Moved({0, 0.125f, 0})).Turned({0, 0, -90});
}

/// A plate on the nose or the tail, which stands 2 cm proud of `place`.
Shape Plate(vec2 size, vec3 place, Colour colour = White) {
    // The box is centred on `place`, so half its depth shows and the hidden face is left out. The
    // sign of z tells nose from tail.
    return Box({size, 0.04f}, colour).Without(place.z > 0 ? Back : Forward).Moved(place);
}

// Shared by the grille and the lamps so that they stay in one line; the rear lamps and their panel
// do the same.
float FrontLampHeight(const CarLines& lines) {
    return lines.noseHeight - 0.16f;
}

float RearLampHeight(const CarLines& lines) {
    return lines.beltHeight - 0.19f;
}

/// Closes the wheel wells and the underside, well inside the panels so that a dent does not reach it.
Shape Chassis() {
    // One end of a well, facing the wheel; the half turn of Around(2) supplies the other. The well
    // reaches 44 cm from the hub and up to 0.76, just beyond the arch at 41 cm and 0.75.
    const Shape wellEnd = Pane(Rectangle({1.7f, 0.54f}), Ink).Moved({0, 0.49f, -0.44f});
    const Shape well = wellEnd.Around(2) + Polygon(Level(Rectangle({1.7f, 0.88f}), 0.76f), Ink, Down);
    // The middle floor fits between the wells: 2 * (1.3 - 0.44) = 1.72. The two end pieces are
    // centred at 1.87 and begin at 1.74, where the wells stop.
    const Shape floor = Polygon(Level(Rectangle({1.7f, 1.72f}), 0.22f), Ink, Down) +
                        Polygon(Level(Rectangle({1.56f, 0.26f}), 0.25f), Ink, Down).Row(2, {0, 0, 3.74f});
    // The box is 0.62 wide to either side, which leaves 4 cm to the inner faces of the wheels at
    // 0.66. Its open top lies inside the body.
    return Box({1.24f, 0.56f, 3.4f}, Ink).Without(Up).Moved({0, 0.48f, 0}) + well.Row(2, {0, 0, 2 * HalfWheelbase}) +
           floor;
}

Shape Trim(const CarLines& lines, float cell) {
    const float tail = lines.body[0];
    const float nose = lines.body[1];
    const Shape ends =
        Plate({0.56f, 0.11f}, {0, FrontLampHeight(lines), nose}, Ink) +
        Plate({0.9f, 0.11f}, {0, 0.32f, nose + 0.08f}, Ink) + Plate({0.4f, 0.1f}, {0, 0.34f, nose + 0.095f}, Chalk) +
        Plate({0.44f, 0.12f}, {0, 0.55f, tail}, Chalk) + Plate({1.3f, 0.08f}, {0, 0.28f, tail - 0.08f}, Ink);
    // Set 1 cm further in than the rear lamps, so that they stand out from it and do not share its
    // plane.
    const Shape lampPanel = Plate({1.58f, 0.18f}, {0, RearLampHeight(lines), tail + 0.01f}, Ink);
    const Shape mirror = Box({0.17f, 0.1f, 0.07f}, Ink).Moved({0.86f, lines.beltHeight + 0.09f, lines.cabin[1] - 0.3f});
    const Shape handle =
        Box({0.03f, 0.03f, 0.15f}, Ink).Row(2, {0, 0, 0.8f}).Moved({0.9f, lines.beltHeight - 0.17f, -0.35f});
    // Only the plates on the ends are cut into cells like the body panels; the chassis, mirrors
    // and handles stay whole.
    return Chassis() + (ends + lampPanel).Tessellated(cell) + (mirror + handle).Paired();
}

void AddLamps(Model& model, const CarLines& lines) {
    const auto add = [&](const std::string& name, const Shape& shape, Colour unlit) {
        // The material takes the name of the node, so each kind of lamp can be lit without
        // touching another.
        model.nodes.push_back({.name = name, .shape = shape, .material = {name, unlit}});
    };
    const auto front = [&](float x, float width) {
        return Plate({width, 0.12f}, {x, FrontLampHeight(lines), lines.body[1]});
    };
    const auto rear = [&](float x, float width) {
        return Plate({width, 0.13f}, {x, RearLampHeight(lines), lines.body[0]});
    };
    // The lamps sit side by side with gaps of 1 cm. At the front the head lamp spans 0.315 to
    // 0.455, the next 0.465 to 0.655 and the indicator 0.665 to 0.765.
    add("LampFront", front(0.56f, 0.19f).Paired(), White);
    add("LampHead", front(0.385f, 0.14f).Paired(), White);
    add("LampFog", Plate({0.16f, 0.08f}, {0.6f, 0.33f, lines.body[1] + 0.085f}).Paired(), Cream);
    add("LampBack", rear(0.57f, 0.18f).Paired(), 0x9c1a1a);
    add("LampBrake", rear(0.36f, 0.22f).Paired(), 0x9c1a1a);
    add("LampReverse", rear(0.19f, 0.1f).Paired(), Stone);
    // The indicators are not paired, because each corner needs its own node and material.
    add("IndicatorFL", front(-0.715f, 0.1f), Orange);
    add("IndicatorFR", front(0.715f, 0.1f), Orange);
    add("IndicatorRL", rear(-0.72f, 0.1f), Orange);
    add("IndicatorRR", rear(0.72f, 0.1f), Orange);
}

Model Car(const CarLines& lines, Colour paint, float cell, const Shape& extras) {
    const CarBody body = BuildCarBody(lines);
    const auto panel = [&](const char* name, const Shape& shape) {
        return Node{.name = name, .shape = shape.Tessellated(cell), .material = {"Paint", paint}};
    };
    const Shape right = Wheel(cell == FineCell ? 16 : 10);
    // Mirrored rather than turned, so the outer face looks left; Scaled restores the corner order.
    const Shape left = right.Scaled({-1, 1, 1});
    // Wheel shapes are centred on the hub and placed by the node position, so a wheel can spin
    // about its own origin. The hub height equals the radius, which puts the ground at y = 0.
    Model model{{panel("Body", body.sides),
                 panel("Bonnet", body.bonnet),
                 panel("Boot", body.boot),
                 panel("Cabin", body.cabin),
                 panel("BumperFront", body.frontBumper),
                 panel("BumperRear", body.rearBumper),
                 {"Glass", body.glass.Tessellated(cell)},
                 {"Trim", Trim(lines, cell) + extras},
                 {"WheelFL", left, {-HalfTrack, WheelRadius, HalfWheelbase}},
                 {"WheelFR", right, {HalfTrack, WheelRadius, HalfWheelbase}},
                 {"WheelRL", left, {-HalfTrack, WheelRadius, -HalfWheelbase}},
                 {"WheelRR", right, {HalfTrack, WheelRadius, -HalfWheelbase}}}};
    AddLamps(model, lines);
    return model;
}

}

Model Saloon() {
    const CarLines lines{.body = {-2.02f, 2.02f},
                         .cabin = {-1.5f, 0.82f},
                         .roof = {-0.88f, 0.16f},
                         .noseHeight = 0.73f,
                         .beltHeight = 0.9f,
                         .roofHeight = 1.36f,
                         .striped = true};
    // The blade is cut and tilted about its own middle before it moves to the tail.
    const Shape spoiler =
        Box({1.56f, 0.035f, 0.26f}, Ink).Tessellated(0.26f).Turned({8, 0, 0}).Moved({0, 1.07f, -1.9f}) +
        Box({0.04f, 0.17f, 0.12f}, Ink).Moved({0.52f, 0.98f, -1.87f}).Paired();
    // The dark disc lies 3 mm behind the end of the pipe, so that the two faces do not share a
    // plane. Pane looks forward, hence the half turn.
    const Shape exhaust = Rod({0.5f, 0.27f, -1.95f}, {0.5f, 0.27f, -2.16f}, vec2(0.05f), Steel, 8) +
                          Pane(Circle(0.037f, 8), Ink).Turned({0, 180, 0}).Moved({0.5f, 0.27f, -2.163f});
    return Car(lines, Red, FineCell, spoiler + exhaust.Paired());
}

Model Taxi() {
    const CarLines lines{.body = {-2.06f, 2.02f},
                         .cabin = {-1.3f, 0.85f},
                         .roof = {-0.95f, 0.38f},
                         .noseHeight = 0.82f,
                         .beltHeight = 0.93f,
                         .roofHeight = 1.48f};
    const Shape sign = SoftBox({0.55f, 0.17f, 0.2f}, 0.03f, Chalk).Moved({0, 1.55f, -0.2f});
    const Shape check = Pane(Rectangle(vec2(0.09f)), Ink);
    // Squares of 9 cm at steps of 18 cm leave gaps of their own width. A row of eight falls
    // halfway between the squares of a row of nine, which makes the chequers.
    const Shape chequers = (check.Row(9, {0.18f, 0, 0}) + check.Row(8, {0.18f, 0, 0}).Moved({0, 0.09f, 0}))
                               .Turned({0, 90, 0})
                               .Moved({0.905f, 0.54f, 0});
    return Car(lines, Saffron, CoarseCell, sign + chequers.Paired());
}

Model Van() {
    const CarLines lines{.body = {-2.1f, 2.0f},
                         .cabin = {-1.86f, 1.2f},
                         .roof = {-1.8f, 0.7f},
                         .noseHeight = 0.9f,
                         .beltHeight = 1.08f,
                         .roofHeight = 1.9f,
                         .sideWindows = 3,
                         .panelled = true};
    // The rails straddle the roof at 1.9, from 1.88 to 1.96, and the two rolls lie between them.
    const Shape rack = Box({0.05f, 0.08f, 2}, Slate).Moved({0.48f, 1.92f, -0.6f}).Paired();
    const Shape carpet = Rod({0, 2.04f, -1.7f}, {0, 2.04f, 0.4f}, vec2(0.15f), Terracotta, 8);
    return Car(lines, 0x3f86d6, CoarseCell, rack + carpet.Row(2, {0.32f, 0, 0}));
}

Model Hatchback() {
    const CarLines lines{.body = {-1.98f, 1.98f},
                         .cabin = {-1.74f, 0.85f},
                         .roof = {-1.35f, 0.25f},
                         .noseHeight = 0.76f,
                         .beltHeight = 0.93f,
                         .roofHeight = 1.48f};
    // The blade's top is level with the roof at 1.48, and its front edge at -1.32 overlaps the
    // roof by 3 cm, so no gap shows.
    return Car(lines, 0x6fc79a, CoarseCell, Box({1.16f, 0.04f, 0.22f}, Ink).Moved({0, 1.46f, -1.43f}));
}

}
