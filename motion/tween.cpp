#include "motion/tween.h"

#include "engine/canvas/rect_transform.h"

namespace motion {
namespace {

using engine::RectTransform;

struct FlatAccess {
    engine::Vector2 (RectTransform::*get)() const;
    void (RectTransform::*set)(engine::Vector2);
};

/// In the order of `Property`.
constexpr std::array<FlatAccess, 5> FlatProperties{{
    {&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition},
    {&RectTransform::SizeDelta, &RectTransform::SetSizeDelta},
    {&RectTransform::AnchorMin, &RectTransform::SetAnchorMin},
    {&RectTransform::AnchorMax, &RectTransform::SetAnchorMax},
    {&RectTransform::Pivot, &RectTransform::SetPivot},
}};

const FlatAccess& AccessTo(Property property) {
    return FlatProperties.at(static_cast<std::size_t>(property));
}

}

Sample Tween::Read(const engine::Transform& target) const {
    switch (property) {
        case Property::Position: return {.vector = isLocal ? target.LocalPosition() : target.Position()};
        case Property::Rotation: return {.rotation = isLocal ? target.LocalRotation() : target.Rotation()};
        case Property::Scale: return {.vector = target.LocalScale()};
        default: return {.vector = {(RectTransform::Of(target).*AccessTo(property).get)(), 0}};
    }
}

void Tween::Apply(engine::Transform& target, const Sample& start, float fraction, RotationBlend blend) const {
    if (property == Property::Rotation) {
        const engine::Quaternion turn = engine::FromEuler(goal);
        const engine::Quaternion value = blend(start.rotation, isIncremental ? start.rotation * turn : turn, fraction);
        return isLocal ? target.SetLocalRotation(value) : target.SetRotation(value);
    }

    const engine::Vector3 value = engine::Lerp(start.vector, isIncremental ? start.vector + goal : goal, fraction);
    switch (property) {
        case Property::Position: return isLocal ? target.SetLocalPosition(value) : target.SetPosition(value);
        case Property::Scale: return target.SetLocalScale(value);
        default: return (RectTransform::Of(target).*AccessTo(property).set)(value);
    }
}

engine::Vector3 GoalFor(Property property, engine::Vector2 flatGoal, engine::Vector3 goal) {
    return property < Property::Position ? engine::Vector3(flatGoal, 0) : goal;
}

float Progress(float time, float duration) {
    if (duration > 0) return engine::Clamp01(time / duration);
    return time > 0 ? 1 : 0;
}

engine::Quaternion Nlerp(engine::Quaternion from, engine::Quaternion to, float fraction) {
    return glm::normalize(engine::Lerp(from, glm::dot(from, to) < 0 ? -to : to, fraction));
}

}
