#pragma once

#include "engine/core/curve.h"
#include "engine/core/transform.h"

/// What the step animators and the preset animations have in common: moving one property of a transform.
namespace motion {

/// The first five exist on rect transforms only.
enum class Property { AnchoredPosition, SizeDelta, AnchorMin, AnchorMax, Pivot, Position, Rotation, Scale };
constexpr std::size_t PropertyCount = static_cast<std::size_t>(Property::Scale) + 1;

/// A property's value at one moment.
struct Sample {
    engine::Vector3 vector;
    engine::Quaternion rotation;  ///< For `Property::Rotation`, which has no use for the vector.
};

using RotationBlend = engine::Quaternion (*)(engine::Quaternion from, engine::Quaternion to, float fraction);

/// Where one property is headed.
struct Tween {
    Sample Read(const engine::Transform& target) const;
    /// Puts the property that far, 0 to 1, from the start toward the goal.
    void Apply(engine::Transform& target, const Sample& start, float fraction, RotationBlend blend) const;

    Property property = Property::Position;
    engine::Vector3 goal;  ///< Euler angles for a rotation; z is unused where the property has two components.
    bool isIncremental = false;
    bool isLocal = true;  ///< Matters to position and rotation only.
};

/// For data that keeps the goals of two and of three components in separate fields.
engine::Vector3 GoalFor(Property property, engine::Vector2 flatGoal, engine::Vector3 goal);

/// 0 to 1. What has no duration is done as soon as any time has passed.
float Progress(float time, float duration);

/// The normalised straight blend, the shorter way round: faster in the middle than `engine::Slerp`.
engine::Quaternion Nlerp(engine::Quaternion from, engine::Quaternion to, float fraction);

/// From (0, 0) to (1, 1), level at both ends.
inline engine::Curve EaseInOut() {
    return {{{0, 0}, {1, 1}}};
}

}
