#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

class Camera;

/// The part of the world that a projection shows.
class Frustum {
public:
    explicit Frustum(const Matrix& worldToClip);

    /// May say yes for a box that lies just outside, off a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vector4, 6> planes;  ///< Positive on the inner side.
};

/// How a camera sees the world in this frame.
struct View {
    View(const Camera& camera, glm::ivec2 screenSize);

    /// From the eye to the nearest point of the box.
    float DistanceTo(const Bounds& bounds) const;

    Vector3 eye;
    Vector3 right, up, forward;
    Vector2 halfSize;  ///< Of the picture, at a distance of 1.
    float nearClip, farClip;
    Matrix worldToClip;
};

}
