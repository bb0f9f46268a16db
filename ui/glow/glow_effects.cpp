/*
 * Runs a self-contained glow: enabling builds the image, unless trigger leaves that to a call of
 * CreateData, and each frame shows or hides it by the button's state and moves it on. The base
 * class owns this cycle, while the subclasses supply a sweep that rests between passes or a pulse
 * that fades back and forth.
 */
#include "ui/glow/glow_effects.h"

#include "engine/core/clock.h"

namespace ui {

void GlowEffect::Describe(engine::TypeBuilder<GlowEffect>& type) {
    type.Field("speed", &GlowEffect::speed).Range(0, 20);
    type.Field("scaleX", &GlowEffect::scaleX).Range(0, 2);
    type.Field("scaleY", &GlowEffect::scaleY).Range(0, 2);
    type.Field("trigger", &GlowEffect::trigger)
        .Field("curve", &GlowEffect::curve)
        .Field("glowTexture", &GlowEffect::glowTexture)
        .Field("glowColor", &GlowEffect::glowColor)
        .Method("CreateData", &GlowEffect::CreateData);
}

void GlowEffect::CreateData() {
    correspondingButton = Owner().GetComponentInChildren<engine::Button>();
    Build(engine::RectTransform::Of(*this));
}

void GlowEffect::OnEnable() {
    if (!trigger) CreateData();
}

void GlowEffect::OnFrame(float) {
    if (!Image().IsBuilt()) return;
    const bool isShown = !correspondingButton || correspondingButton->IsInteractable();
    Image().SetActive(isShown);
    // A hidden glow is not advanced and later goes on from where it stopped. The unscaled delta
    // replaces the argument, so a time scale of 0 does not halt the glow.
    if (isShown) Animate(engine::Time().UnscaledDelta());
}

}

void UIEffect_DynamicGlow::Describe(engine::TypeBuilder<UIEffect_DynamicGlow>& type) {
    using Self = UIEffect_DynamicGlow;
    type.Base<GlowEffect>().Field("delay", &Self::delay).Range(0, 20);
    type.Field("preserveAspect", &Self::preserveAspect).Field("anchorPosition", &Self::anchorPosition);
}

void UIEffect_DynamicGlow::Build(const engine::RectTransform& rect) {
    sweep.Build("Glow", rect, Look(anchorPosition), preserveAspect, delay);
}

void UIEffect_DynamicGlow::Animate(float dt) {
    // Speed scales the pass and not the rest: at speed 2 a pass takes half a second, while the
    // delay still counts in seconds.
    sweep.HasArrived() ? sweep.Rest(dt, delay) : sweep.Advance(dt * speed, curve);
}

void Describe(engine::EnumBuilder<UIEffect_Glow::AnchorPosition>& type) {
    using enum UIEffect_Glow::AnchorPosition;
    type.Value("Middle", Middle).Value("Top", Top).Value("Bottom", Bottom);
}

void UIEffect_Glow::Describe(engine::TypeBuilder<UIEffect_Glow>& type) {
    type.Base<GlowEffect>().Field("maxAlpha", &UIEffect_Glow::maxAlpha).Range(0, 1);
    type.Field("anchorPosition", &UIEffect_Glow::anchorPosition);
}

void UIEffect_Glow::Build(const engine::RectTransform& rect) {
    using enum ui::GlowAnchor;
    // The two enums number their values differently: Bottom is 2 here and 1 in GlowAnchor. The
    // array must keep the order of AnchorPosition, and at() throws for a value outside it.
    const ui::GlowAnchor anchor = std::array{Middle, Top, Bottom}.at(static_cast<std::size_t>(anchorPosition));
    pulse.Build("Glow", rect, Look(anchor), maxAlpha);
}

void UIEffect_Glow::Animate(float dt) {
    pulse.HasArrived() ? pulse.Turn(maxAlpha) : pulse.Advance(dt * speed, curve);
}
