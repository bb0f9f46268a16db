/*
 * Turns shapes into coloured vertices, two for each line and quads for the solid sphere. `Gather`
 * passes one drawing to each drawable in turn, so their shapes add up in the same lists. The wire
 * shapes are built from `Line`.
 */
#include "engine/render/debug_drawing.h"

#include "engine/core/world.h"

namespace engine {
namespace {

constexpr int CircleSteps = 32;

// Step 32 falls on step 0 again but for rounding, so callers may ask for `step + 1` without
// wrapping.
Vector2 OnCircle(int step) {
    const float angle = 2 * Pi * static_cast<float>(step) / CircleSteps;
    return {std::cos(angle), std::sin(angle)};
}

}

DebugDrawing DebugDrawing::Gather() {
    DebugDrawing drawing;
    for (const Ref<DebugDrawable>& drawable : FindAll<DebugDrawable>()) {
        Guarded(drawable.GetObject(), [&] { drawable->OnDrawDebug(drawing); });
    }
    return drawing;
}

void DebugDrawing::Line(Vector3 from, Vector3 to, Color color) {
    for (const Vector3& end : {from, to}) lines.push_back({end, Premultiplied(color)});
}

// `down` goes from pole to pole in half a circle: its cosine is the height and its sine the ring's
// radius. At 0 the ring is a point, at 8 the equator.
void DebugDrawing::Sphere(Vector3 center, float radius, Color color) {
    const auto corner = [&](int around, int down) {
        const Vector2 ring = OnCircle(around) * OnCircle(down).y;
        return EffectVertex{center + radius * Vector3(ring.x, OnCircle(down).x, ring.y), Premultiplied(color)};
    };
    for (int down = 0; down < CircleSteps / 2; ++down) {
        for (int around = 0; around < CircleSteps; ++around) {
            AddQuad(triangles, {corner(around, down), corner(around + 1, down), corner(around + 1, down + 1),
                                corner(around, down + 1)});
        }
    }
}

void DebugDrawing::WireSphere(Vector3 center, float radius, Color color) {
    for (int axis = 0; axis < 3; ++axis) {
        const auto point = [&](int step) {
            Vector3 offset;
            offset[axis] = OnCircle(step).x;
            // The remainder pairs the axes as xy, yz and zx.
            offset[(axis + 1) % 3] = OnCircle(step).y;
            return center + radius * offset;
        };
        for (int step = 0; step < CircleSteps; ++step) Line(point(step), point(step + 1), color);
    }
}

void DebugDrawing::WireBox(Vector3 center, Vector3 size, Color color, const Matrix& space) {
    // The three bits of a corner's number pick its side on each axis; an edge flips one of them.
    const auto corner = [&](int bits) {
        // Corner 5, binary 101, lies at (0.5, -0.5, 0.5) of the size.
        const Vector3 side = Vector3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f;
        return Vector3(space * Vector4(center + side * size, 1));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int flip : {1, 2, 4}) {
            // Starting only where the bit is clear draws each of the 12 edges once.
            if ((bits & flip) == 0) Line(corner(bits), corner(bits | flip), color);
        }
    }
}

}
