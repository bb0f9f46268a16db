/*
 * Defines the data for moving a transform or a canvas rectangle. A preset asset holds the
 * duration, curve and space, and its list of targets names the properties to change and their
 * goals. ToTween combines one target with the settings of the preset it is given.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/type_builder.h"
#include "motion/tween.h"

namespace Data::Global {

enum class SpaceMode { Local, Global };
void Describe(engine::EnumBuilder<SpaceMode>& type);

// ToTween subtracts 1 from the value to index its array, so None must stay first and the rest must
// keep their order.
enum class TransformMode { None, Position, Rotation, Scale };
void Describe(engine::EnumBuilder<TransformMode>& type);

// The value is used directly as an index in RectTransformTarget::ToTween, so an entry added or
// moved here needs the same change there.
enum class RectTransformMode { AnchoredPosition, AnchorMin, AnchorMax, SizeDelta, Pivot, Rotation, Scale };
void Describe(engine::EnumBuilder<RectTransformMode>& type);

/// One move of several properties at once.
class TransformAnimationPresetBase : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<TransformAnimationPresetBase>& type);

    SpaceMode spaceMode = SpaceMode::Local;
    bool incremental = false;
    float duration = 1;
    engine::Curve curve;  ///< Without keys nothing moves.
};

struct TransformTarget {
    static void Describe(engine::TypeBuilder<TransformTarget>& type);

    std::optional<motion::Tween> ToTween(const TransformAnimationPresetBase& preset) const;

    TransformMode transformMode = TransformMode::None;
    engine::Vector3 targetValue;
};

struct RectTransformTarget {
    static void Describe(engine::TypeBuilder<RectTransformTarget>& type);

    /// Always in local space, whatever the preset says.
    std::optional<motion::Tween> ToTween(const TransformAnimationPresetBase& preset) const;

    RectTransformMode rectTransformMode = RectTransformMode::AnchoredPosition;
    engine::Vector2 vector2Value;
    engine::Vector3 vector3Value;  ///< For scale and, as Euler angles, rotation.
};

class TransformAnimationPreset final : public TransformAnimationPresetBase {
public:
    static void Describe(engine::TypeBuilder<TransformAnimationPreset>& type);

    std::vector<TransformTarget> targets;
};

class RectTransformAnimationPreset final : public TransformAnimationPresetBase {
public:
    static void Describe(engine::TypeBuilder<RectTransformAnimationPreset>& type);

    std::vector<RectTransformTarget> targets;
};

}
