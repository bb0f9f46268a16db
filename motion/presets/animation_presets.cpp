/*
 * Describes the animation presets and their enums to the engine, and turns a preset's targets into
 * tweens. A target holds its own property and goal, while the preset passed to ToTween supplies
 * the incremental flag and, for plain transforms, the space. The chosen enum value serves as an
 * index into an array of motion properties, so array and enum must keep the same order.
 */
#include "motion/presets/animation_presets.h"

namespace Data::Global {

void Describe(engine::EnumBuilder<SpaceMode>& type) {
    type.Value("Local", SpaceMode::Local).Value("Global", SpaceMode::Global);
}

void Describe(engine::EnumBuilder<TransformMode>& type) {
    using enum TransformMode;
    type.Value("None", None).Value("Position", Position).Value("Rotation", Rotation).Value("Scale", Scale);
}

void Describe(engine::EnumBuilder<RectTransformMode>& type) {
    using enum RectTransformMode;
    type.Value("AnchoredPosition", AnchoredPosition).Value("AnchorMin", AnchorMin).Value("AnchorMax", AnchorMax);
    type.Value("SizeDelta", SizeDelta).Value("Pivot", Pivot).Value("Rotation", Rotation).Value("Scale", Scale);
}

void TransformAnimationPresetBase::Describe(engine::TypeBuilder<TransformAnimationPresetBase>& type) {
    using Self = TransformAnimationPresetBase;
    type.Field("spaceMode", &Self::spaceMode)
        .Field("incremental", &Self::incremental)
        .Field("duration", &Self::duration)
        .Field("curve", &Self::curve);
}

void TransformTarget::Describe(engine::TypeBuilder<TransformTarget>& type) {
    type.Field("transformMode", &TransformTarget::transformMode).Field("targetValue", &TransformTarget::targetValue);
}

std::optional<motion::Tween> TransformTarget::ToTween(const TransformAnimationPresetBase& preset) const {
    using enum motion::Property;
    // None is the default mode, and the empty result lets the caller leave this target out.
    if (transformMode == TransformMode::None) return {};
    // None is 0, so the other modes sit one above their index: Rotation is 2 and reads entry 1.
    // Without the early return, None would wrap to a huge index and at() would throw.
    return {{.property = std::array{Position, Rotation, Scale}.at(static_cast<std::size_t>(transformMode) - 1),
             .goal = targetValue,
             .isIncremental = preset.incremental,
             .isLocal = preset.spaceMode == SpaceMode::Local}};
}

void RectTransformTarget::Describe(engine::TypeBuilder<RectTransformTarget>& type) {
    type.Field("rectTransformMode", &RectTransformTarget::rectTransformMode)
        .Field("vector2Value", &RectTransformTarget::vector2Value)
        .Field("vector3Value", &RectTransformTarget::vector3Value);
}

std::optional<motion::Tween> RectTransformTarget::ToTween(const TransformAnimationPresetBase& preset) const {
    using enum motion::Property;
    // This enum has no None, so its value is the index itself: SizeDelta is 3 and reads entry 3.
    constexpr std::array Properties{AnchoredPosition, AnchorMin, AnchorMax, SizeDelta, Pivot, Rotation, Scale};
    const motion::Property property = Properties.at(static_cast<std::size_t>(rectTransformMode));
    return {{.property = property,
             .goal = motion::GoalFor(property, vector2Value, vector3Value),
             .isIncremental = preset.incremental}};
}

void TransformAnimationPreset::Describe(engine::TypeBuilder<TransformAnimationPreset>& type) {
    type.Base<TransformAnimationPresetBase>().Field("targets", &TransformAnimationPreset::targets);
}

void RectTransformAnimationPreset::Describe(engine::TypeBuilder<RectTransformAnimationPreset>& type) {
    type.Base<TransformAnimationPresetBase>().Field("targets", &RectTransformAnimationPreset::targets);
}

}
