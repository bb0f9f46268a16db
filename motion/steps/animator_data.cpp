/*
 * Describes the data of the step animators to the engine and converts its modes into tweens. An
 * AnimatorData holds a list of steps, and a step holds the modes that share its duration and
 * curve. A mode names one property with its goal, its space and whether the goal is incremental,
 * and ToTween packs these into a motion::Tween, the form the animation presets produce as well.
 */
#include "motion/steps/animator_data.h"

// An enum cannot have member functions, so its description is a free overload that takes the
// EnumBuilder.
void motion::Describe(engine::EnumBuilder<Property>& type) {
    using enum Property;
    type.Value("AnchoredPosition", AnchoredPosition).Value("SizeDelta", SizeDelta);
    type.Value("AnchorMin", AnchorMin).Value("AnchorMax", AnchorMax).Value("Pivot", Pivot);
    type.Value("Position", Position).Value("Rotation", Rotation).Value("Scale", Scale);
}

namespace Tolmark::Tools {

void Describe(engine::EnumBuilder<ValueApplicationMode>& type) {
    type.Value("Absolute", ValueApplicationMode::Absolute).Value("Incremental", ValueApplicationMode::Incremental);
}

void Describe(engine::EnumBuilder<TransformProperty>& type) {
    using enum TransformProperty;
    type.Value("Position", Position).Value("Rotation", Rotation).Value("Scale", Scale);
}

void RectTransformAnimationMode::Describe(engine::TypeBuilder<RectTransformAnimationMode>& type) {
    using Self = RectTransformAnimationMode;
    type.Field("property", &Self::property)
        .Field("useLocalSpace", &Self::useLocalSpace)
        .Field("applicationMode", &Self::applicationMode)
        .Field("targetVector2Value", &Self::targetVector2Value)
        .Field("targetVector3Value", &Self::targetVector3Value);
}

// The mode stores a motion::Property itself, so no mapping is needed. Both vectors go to GoalFor,
// along with the property they are meant for.
motion::Tween RectTransformAnimationMode::ToTween() const {
    return {.property = property,
            .goal = motion::GoalFor(property, targetVector2Value, targetVector3Value),
            .isIncremental = applicationMode == ValueApplicationMode::Incremental,
            .isLocal = useLocalSpace};
}

void TransformAnimationMode::Describe(engine::TypeBuilder<TransformAnimationMode>& type) {
    using Self = TransformAnimationMode;
    type.Field("property", &Self::property)
        .Field("useLocalSpace", &Self::useLocalSpace)
        .Field("applicationMode", &Self::applicationMode)
        .Field("targetValue", &Self::targetValue);
}

motion::Tween TransformAnimationMode::ToTween() const {
    using enum motion::Property;
    // The value is the index, without the shift that TransformTarget needs for its None, so the
    // array must follow the order of TransformProperty. A value beyond the three entries makes
    // at() throw instead of reading past the end.
    return {.property = std::array{Position, Rotation, Scale}.at(static_cast<std::size_t>(property)),
            .goal = targetValue,
            .isIncremental = applicationMode == ValueApplicationMode::Incremental,
            .isLocal = useLocalSpace};
}

template <class Mode>
void AnimationStep<Mode>::Describe(engine::TypeBuilder<AnimationStep>& type) {
    type.Field("animationModes", &AnimationStep::animationModes)
        .Field("duration", &AnimationStep::duration)
        .Field("animationCurve", &AnimationStep::animationCurve);
}

template <class Mode>
void AnimatorData<Mode>::Describe(engine::TypeBuilder<AnimatorData>& type) {
    type.Field("updateMode", &AnimatorData::updateMode)
        .Field("loop", &AnimatorData::loop)
        .Field("playOnEnable", &AnimatorData::playOnEnable)
        .Field("animationSteps", &AnimatorData::animationSteps);
}

// The Describe templates are defined here, so a further kind of mode needs an instantiation of
// both the step and the data.
template struct AnimationStep<RectTransformAnimationMode>;
template struct AnimationStep<TransformAnimationMode>;
template class AnimatorData<RectTransformAnimationMode>;
template class AnimatorData<TransformAnimationMode>;

}
