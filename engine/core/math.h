#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

/// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees unless a name says otherwise.
namespace engine {

// Vectors start at zero; rotations and matrices at the identity.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline const Vector3 WorldRight{1, 0, 0};
inline const Vector3 WorldUp{0, 1, 0};
inline const Vector3 WorldForward{0, 0, 1};

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float RadiansPerDegree = Pi / 180;
constexpr float DegreesPerRadian = 180 / Pi;

/// Channels from 0 to 1 as a screen shows them (sRGB); alpha is not premultiplied.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color&) const = default;
};

constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< Half the size.

    /// The smallest box along the new axes that holds this one.
    Bounds Transformed(const Matrix& matrix) const;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Unlike `std::clamp` it takes limits in the wrong order, which data may hold.
inline float Clamp(float value, float min, float max) {
    return value < min ? min : value > max ? max : value;
}

/// The fraction is limited to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

Color Lerp(const Color& from, const Color& to, float fraction);

/// Turns the shorter way, and does not wrap the result.
float LerpAngle(float from, float to, float fraction);

/// Where the value lies between the two, limited to 0..1; 0 if they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The value wrapped into 0..length.
inline float Repeat(float value, float length) {
    return Clamp(value - std::floor(value / length) * length, 0, length);
}

/// The nearest whole number, halves to the even neighbour; limited to the range of int, and 0 for NaN.
int RoundToInt(double value);

template <class Vector>
float SquaredLength(const Vector& vector) {
    return glm::dot(vector, vector);
}

/// Zero for a vector of length 1e-5 or less.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector{};
}

/// 0 to 180; 0 if either vector has no length.
float AngleBetween(Vector3 a, Vector3 b);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);

bool IsFinite(Vector3 vector);
bool IsFinite(Quaternion rotation);

/// Turns about z, then x, then y. Positive yaw turns right, pitch lowers the nose, roll lowers the left side.
Quaternion FromEuler(Vector3 angles);
/// Each angle in 0..360.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float angle, Vector3 axis);
/// The identity for a direction without length.
Quaternion LookRotation(Vector3 forward, Vector3 up = WorldUp);
/// The fraction is limited to 0..1.
Quaternion Slerp(Quaternion from, Quaternion to, float fraction);

/// Scales, then turns, then moves.
Matrix ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

/// Smooth gradient noise in 0..1.
float PerlinNoise(float x, float y);

}
