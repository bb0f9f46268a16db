#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "motion/tween.h"
#include "motion/update_modes.h"

namespace motion {

void Describe(engine::EnumBuilder<Property>& type);

}

namespace Tolmark::Tools {

enum class ValueApplicationMode { Absolute, Incremental };
void Describe(engine::EnumBuilder<ValueApplicationMode>& type);

using RectTransformProperty = motion::Property;

enum class TransformProperty { Position, Rotation, Scale };
void Describe(engine::EnumBuilder<TransformProperty>& type);

/// One animated property of a step.
struct RectTransformAnimationMode {
    static void Describe(engine::TypeBuilder<RectTransformAnimationMode>& type);

    motion::Tween ToTween() const;

    RectTransformProperty property = RectTransformProperty::AnchoredPosition;
    bool useLocalSpace = true;
    ValueApplicationMode applicationMode = ValueApplicationMode::Absolute;
    engine::Vector2 targetVector2Value;
    engine::Vector3 targetVector3Value;  ///< For position, scale and, as Euler angles, rotation.
};

struct TransformAnimationMode {
    static void Describe(engine::TypeBuilder<TransformAnimationMode>& type);

    motion::Tween ToTween() const;

    TransformProperty property = TransformProperty::Position;
    bool useLocalSpace = true;
    ValueApplicationMode applicationMode = ValueApplicationMode::Absolute;
    engine::Vector3 targetValue;
};

/// Moves its properties together, from wherever they are when it begins.
template <class Mode>
struct AnimationStep {
    static void Describe(engine::TypeBuilder<AnimationStep>& type);

    std::vector<Mode> animationModes;
    float duration = 1;
    engine::Curve animationCurve = motion::EaseInOut();  ///< What it overshoots 0 or 1 by is cut off.
};

/// Animators share it and never write it.
template <class Mode>
class AnimatorData : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<AnimatorData>& type);

    TransformUpdateMode updateMode = TransformUpdateMode::Update;
    bool loop = false;
    bool playOnEnable = false;
    std::vector<AnimationStep<Mode>> animationSteps;
};

using RectTransformAnimationStep = AnimationStep<RectTransformAnimationMode>;
using TransformAnimationStep = AnimationStep<TransformAnimationMode>;

class RectTransformAnimatorData final : public AnimatorData<RectTransformAnimationMode> {};
class TransformAnimatorData final : public AnimatorData<TransformAnimationMode> {};

}
