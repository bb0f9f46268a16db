#pragma once

#include "engine/canvas/controls/button.h"
#include "ui/glow/glow_images.h"

namespace ui {

/// A single glow that carries its own settings and loops in unscaled time. It is hidden while the first button at or
/// below its object is not interactable.
class GlowEffect : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<GlowEffect>& type);

    /// Builds the image anew.
    void CreateData();

protected:
    GlowLook Look(GlowAnchor anchor) const { return {glowTexture, glowColor, {scaleX, scaleY}, anchor}; }

    float speed = 1;
    engine::Curve curve;  ///< Without keys nothing moves.

private:
    virtual GlowImage& Image() = 0;
    virtual void Build(const engine::RectTransform& rect) = 0;
    virtual void Animate(float dt) = 0;

    void OnEnable() override;
    void OnFrame(float dt) override;

    bool trigger = false;  ///< Enabling builds nothing: `CreateData` is called from outside.
    float scaleX = 1;
    float scaleY = 1;
    engine::Ref<engine::Sprite> glowTexture;
    engine::Color glowColor = engine::White;

    engine::Ref<engine::Button> correspondingButton;
};

}

/// A sweep.
class UIEffect_DynamicGlow final : public ui::GlowEffect {
public:
    static void Describe(engine::TypeBuilder<UIEffect_DynamicGlow>& type);

private:
    ui::GlowImage& Image() override { return sweep; }
    void Build(const engine::RectTransform& rect) override;
    void Animate(float dt) override;

    float delay = 0;
    bool preserveAspect = false;
    ui::GlowAnchor anchorPosition = ui::GlowAnchor::Top;

    ui::Sweep sweep;
};

/// A pulse.
class UIEffect_Glow final : public ui::GlowEffect {
public:
    enum class AnchorPosition { Middle, Top, Bottom };

    static void Describe(engine::TypeBuilder<UIEffect_Glow>& type);

private:
    ui::GlowImage& Image() override { return pulse; }
    void Build(const engine::RectTransform& rect) override;
    void Animate(float dt) override;

    float maxAlpha = 0.5f;
    AnchorPosition anchorPosition = AnchorPosition::Middle;

    ui::Pulse pulse;
};

void Describe(engine::EnumBuilder<UIEffect_Glow::AnchorPosition>& type);
