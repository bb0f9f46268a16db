/*
 * Computes boxes, colours, angles, rotations and noise on top of GLM, without state of its own.
 * Directions are normalized first; one too short to have a direction comes back as zero, and the
 * rotation builders test for that zero and return the identity.
 */
#include "engine/core/math.h"

#include <limits>

#include <glm/gtc/noise.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Adds up how far each transformed half-axis reaches along the new axes; absolute values keep
// opposite signs from cancelling. A cube of extents 1 turned 45 degrees about y gets x and z
// extents of about 1.41.
Bounds Bounds::Transformed(const Matrix& matrix) const {
    Bounds result{Vector3(matrix * Vector4(center, 1))};
    for (int axis = 0; axis < 3; ++axis) result.extents += glm::abs(Vector3(matrix[axis])) * extents[axis];
    return result;
}

Color Lerp(const Color& from, const Color& to, float fraction) {
    const float t = Clamp01(fraction);
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

float LerpAngle(float from, float to, float fraction) {
    // From 10 to 350 the turn is 340, which becomes -20, so fraction 1 gives -10 and not 350.
    float turn = Repeat(to - from, 360);
    if (turn > 180) turn -= 360;
    return from + turn * Clamp01(fraction);
}

int RoundToInt(double value) {
    // NaN would pass through the clamp, and converting it to int is undefined.
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

float AngleBetween(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    return std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * DegreesPerRadian;
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    const Vector3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool IsFinite(Quaternion rotation) {
    return IsFinite(Vector3(rotation.x, rotation.y, rotation.z)) && std::isfinite(rotation.w);
}

Quaternion FromEuler(Vector3 angles) {
    return AngleAxis(angles.y, WorldUp) * AngleAxis(angles.x, WorldRight) * AngleAxis(angles.z, WorldForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Column 2 is the turned forward axis, so its horizontal length is the cosine of the pitch. It
    // is never negative, which keeps pitch within -90 to 90: (100, 0, 0) comes back as (80, 180,
    // 180).
    const double pitchCosine = std::hypot(m[2].x, m[2].z);
    glm::dvec3 radians{std::atan2(-m[2].y, pitchCosine), 0, 0};
    if (pitchCosine > 1e-4) {
        radians.y = std::atan2(m[2].x, m[2].z);
        radians.z = std::atan2(m[0].y, m[1].y);
    } else {
        radians.y = std::atan2(-m[0].z, m[0].x);  // Straight up or down, yaw and roll are one turn.
    }

    Vector3 angles = glm::degrees(radians);
    for (int axis = 0; axis < 3; ++axis) {
        // Rounding noise below zero must not read as a full turn.
        angles[axis] = angles[axis] < -1e-4f ? angles[axis] + 360 : std::max(0.0f, angles[axis]);
    }
    return angles;
}

Quaternion AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3{} ? Quaternion{} : glm::angleAxis(angle * RadiansPerDegree, unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{}) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // With up parallel to forward the cross product vanishes; world right stands in, or world
    // forward if z lies close to the x axis.
    if (x == Vector3{}) x = Normalized(ProjectOnPlane(std::abs(z.x) < 0.9f ? WorldRight : WorldForward, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion Slerp(Quaternion from, Quaternion to, float fraction) {
    return glm::normalize(glm::slerp(from, to, Clamp01(fraction)));
}

Matrix ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

float PerlinNoise(float x, float y) {
    return Clamp01(0.5f + 0.5f * glm::perlin(Vector2(x, y)));
}

}
