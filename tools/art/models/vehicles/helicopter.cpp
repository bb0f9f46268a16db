/*
 * Builds a helicopter from lofted, extruded and primitive shapes, with its nose toward +z and y
 * up. The body parts are laid out in the model's own coordinates and merged into one node, while
 * each rotor is shaped around its own origin and then placed at its hub. The shafts end at the
 * same two hub constants, so moving a hub takes its shaft along.
 */
#include "tools/art/models/shapes/primitives.h"
#include "tools/art/models/vehicles/vehicles.h"

namespace art {

using namespace palette;

namespace {

constexpr vec3 MainHub{0, 2.75f, 0};
constexpr vec3 TailHub{0.2f, 2.05f, -4.75f};

std::vector<vec3> Rib(float z, float height, vec2 radii) {
    std::vector<vec3> ring;
    for (const vec2 point : Circle(1, 12)) ring.emplace_back(point * radii + vec2(0, height), z);
    return ring;
}

Shape Fuselage() {
    // Faces are picked by their centres, so these limits must move with the ribs below. The strip
    // between the ribs at 0.85 and 0.72 falls in neither range, which leaves a pillar between
    // windscreen and door.
    const auto isWindow = [](const Face& face) {
        const vec3 centre = face.Centre();
        const bool windscreen = centre.z > 0.85f && centre.z < 2 && centre.y > 1.2f;
        const bool door = centre.z > -0.3f && centre.z < 0.72f && centre.y > 1.5f && centre.y < 1.9f;
        return windscreen || door;
    };
    const auto isBelly = [](const Face& face) { return face.Normal().y < -0.3f && face.Centre().z > -1.9f; };
    const auto isBand = [](const Face& face) { return face.Centre().z < -3.2f && face.Centre().z > -3.7f; };
    return Loft({Rib(2.25f, 1, {0.16f, 0.12f}), Rib(2, 1.06f, {0.5f, 0.4f}), Rib(1.5f, 1.22f, {0.78f, 0.72f}),
                 Rib(0.85f, 1.33f, {0.9f, 0.9f}), Rib(0.72f, 1.33f, {0.9f, 0.9f}), Rib(-0.3f, 1.33f, {0.9f, 0.9f}),
                 Rib(-1, 1.4f, {0.78f, 0.8f}), Rib(-1.9f, 1.65f, {0.3f, 0.34f}), Rib(-3.2f, 1.74f, {0.21f, 0.24f}),
                 Rib(-3.7f, 1.77f, {0.18f, 0.2f}), Rib(-4.9f, 1.85f, {0.1f, 0.12f})},
                Saffron)
        .Painted(Chalk, isBelly)
        .Painted(Glass, isWindow)
        .Painted(Red, isBand);
}

Shape Tail() {
    // Drawn from the side, x being the distance behind the mast.
    const Shape fins = Prism({{4.3f, 1.85f}, {4.9f, 1.85f}, {5.25f, 2.85f}, {4.95f, 2.85f}}, 0.08f, Red) +
                       Prism({{4.45f, 1.8f}, {4.85f, 1.8f}, {5.05f, 1.25f}, {4.85f, 1.25f}}, 0.07f, Red);
    // The quarter turn about y takes x to -z: a fin point 4.9 behind the mast lands at z = -4.9.
    return fins.Turned({0, 90, 0}) + SoftBox({1.5f, 0.06f, 0.38f}, 0.02f, Red).Moved({0, 1.8f, -3.95f}) +
           Rod(TailHub * vec3(0, 1, 1), TailHub, vec2(0.05f), Slate);
}

Shape Engine() {
    return SoftBox({0.8f, 0.5f, 1.6f}, 0.16f, Red).Moved({0, 2.2f, -0.4f}) +
           Rod({0, 2.4f, 0}, MainHub, vec2(0.08f), Slate) +
           Rod({0.2f, 2.2f, -1.1f}, {0.26f, 2.26f, -1.5f}, {0.1f, 0.12f}, Slate).Paired();
}

Shape Skids() {
    const Shape strut = Rod({0.95f, 0.06f, 0}, {0.55f, 0.68f, 0}, vec2(0.045f), Slate);
    return (Rod({0.95f, 0.06f, -1.2f}, {0.95f, 0.06f, 1.4f}, vec2(0.065f), Slate) +
            Rod({0.95f, 0.05f, 1.37f}, {0.95f, 0.27f, 1.78f}, {0.065f, 0.05f}, Slate) +
            strut.Row(2, {0, 0, 1.4f}).Moved({0, 0, 0.1f}))
        .Paired();
}

/// Spins about y.
Shape Rotor(float radius, float chord, int blades) {
    const Shape blade = Box({chord, 0.035f, 0.86f * radius}, Slate).Moved({0, 0, 0.43f * radius}) +
                        Box({chord, 0.035f, 0.14f * radius}, Chalk).Moved({0, 0, 0.93f * radius});
    return blade.Turned({0, 0, 6}).Around(blades) + Ball({0.8f * chord, 0.45f * chord, 0.8f * chord}, Red);
}

}

Model Helicopter() {
    // The main blades reach back to z = -3.9 and the tail blades forward to -4.75 + 0.68 = -4.07.
    // Longer blades could meet, as the tail rotor's top at 2.73 is almost level with the main hub
    // at 2.75.
    return {{{"Body", Fuselage() + Tail() + Engine() + Skids()},
             {"MainRotor", Rotor(3.9f, 0.26f, 4), MainHub},
             {"TailRotor", Rotor(0.68f, 0.13f, 3).Turned({0, 0, -90}), TailHub}}};
}

}
