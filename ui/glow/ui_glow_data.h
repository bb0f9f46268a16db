#pragma once

#include "motion/tween.h"
#include "ui/glow/glow_images.h"

namespace Tolmark::Tools {

/// The "position" fields describe the sweep, the "alpha" fields the pulse.
class UIGlowData final : public engine::Asset {
public:
    static constexpr float MaxSpeed = 20;

    static void Describe(engine::TypeBuilder<UIGlowData>& type);

    /// For an editor that has written the fields: brings each into its range.
    void Validate();

    bool trigger = false;  ///< Enabling builds nothing: the glow's owner does.
    bool playAutomatically = true;
    bool preserveAspect = false;  ///< Sizes the sweep by its sprite, not by the scales.
    bool regenerateOnEnable = true;

    bool enablePositionGlow = true;
    engine::Ref<engine::Sprite> positionGlowTexture;
    engine::Color positionGlowColor = engine::White;
    float positionSpeed = 1;  ///< Sweeps a second.
    float positionDelay = 1;  ///< Seconds between sweeps.
    float positionScaleX = 1;
    float positionScaleY = 1;
    engine::Curve positionCurve = motion::EaseInOut();
    ui::GlowAnchor positionAnchorPosition = ui::GlowAnchor::Top;

    bool enableAlphaGlow = true;
    engine::Ref<engine::Sprite> alphaGlowTexture;
    engine::Color alphaGlowColor = engine::White;
    float alphaSpeed = 1;  ///< Rises and falls a second.
    float maxAlpha = 0.5f;
    float alphaScaleX = 1;
    float alphaScaleY = 1;
    engine::Curve alphaCurve = motion::EaseInOut();
    ui::GlowAnchor alphaAnchorPosition = ui::GlowAnchor::Middle;

    float glowEffectOffset = 0;  ///< Seconds by which an automatic pulse begins after the sweep.
};

}
