/*
 * Drives a sweep and a pulse over one rect from a single data object. Initialize builds the images
 * that the data enables, the Play methods set loop or one-time flags, and OnFrame does the moving.
 * Speeds and curves are read from the data as the glows advance, so changes to them show on the
 * next step, while textures, scales and anchors count from the next Initialize.
 */
#include "ui/glow/ui_glow.h"

namespace Tolmark::Tools {

void UIGlow::Describe(engine::TypeBuilder<UIGlow>& type) {
    type.Field("glowData", &UIGlow::glowData, &UIGlow::SetGlowData)
        .Field("targetUIElement", &UIGlow::targetUIElement, &UIGlow::SetTargetUIElement)
        .Field("parentRectTransform", &UIGlow::parentRectTransform, &UIGlow::SetParentRectTransform)
        .Method("Initialize", &UIGlow::Initialize)
        .Method("Cleanup", &UIGlow::Cleanup)
        .Method("Play", &UIGlow::Play)
        .Method("Stop", &UIGlow::Stop)
        .Method("PlayPositionGlow", &UIGlow::PlayPositionGlow)
        .Method("PlayAlphaGlow", &UIGlow::PlayAlphaGlow)
        .Method("StopPositionGlow", &UIGlow::StopPositionGlow)
        .Method("StopAlphaGlow", &UIGlow::StopAlphaGlow)
        .Method("PlayOneTimeGlow", &UIGlow::PlayOneTimeGlow)
        .Method("PlayOneTimePositionGlow", &UIGlow::PlayOneTimePositionGlow)
        .Method("PlayOneTimeAlphaGlow", &UIGlow::PlayOneTimeAlphaGlow)
        .Method("SetGlowColor", &UIGlow::SetGlowColor)
        .Method("SetPositionGlowColor", &UIGlow::SetPositionGlowColor)
        .Method("SetAlphaGlowColor", &UIGlow::SetAlphaGlowColor)
        .Method("SetPositionGlowSpeed", &UIGlow::SetPositionGlowSpeed)
        .Method("SetAlphaGlowSpeed", &UIGlow::SetAlphaGlowSpeed)
        .Method("SetPositionGlowEnabled", &UIGlow::SetPositionGlowEnabled)
        .Method("SetAlphaGlowEnabled", &UIGlow::SetAlphaGlowEnabled);
}

void UIGlow::Initialize() {
    if (!glowData) return engine::LogError("UIGlow: GlowData is not assigned.");
    // Follows the check of the data, so a call without data keeps the present images; a missing
    // rect leaves none.
    DestroyImages();
    const auto* parent = parentRectTransform ? parentRectTransform.Get() : engine::RectTransform::Find(Owner());
    if (!parent) return engine::LogError("UIGlow: RectTransform component not found on the same GameObject.");

    const UIGlowData& data = *glowData;
    if (data.enablePositionGlow) {
        const ui::GlowLook look{data.positionGlowTexture, data.positionGlowColor,
                                engine::Vector2(data.positionScaleX, data.positionScaleY), data.positionAnchorPosition};
        sweep.Build("PositionGlow", *parent, look, data.preserveAspect, data.positionDelay);
    }
    if (data.enableAlphaGlow) {
        const ui::GlowLook look{data.alphaGlowTexture, data.alphaGlowColor,
                                engine::Vector2(data.alphaScaleX, data.alphaScaleY), data.alphaAnchorPosition};
        pulse.Build("AlphaGlow", *parent, look, data.maxAlpha);
    }
    Stop();
    offsetTimer = 0;
    if (data.playAutomatically) Play();
}

void UIGlow::Cleanup() {
    // Must come before the resets below, which drop the references by which Destroy finds the
    // image objects.
    DestroyImages();
    sweep = {};
    pulse = {};
    offsetTimer = 0;
}

void UIGlow::Play() {
    if (!glowData) return;
    offsetTimer = 0;
    PlayPositionGlow();
    PlayAlphaGlow();
    // An automatic pulse with an offset is left for `ArmLoops` to start.
    if (glowData->playAutomatically && glowData->glowEffectOffset > 0) pulse.isLooping = false;
}

void UIGlow::Stop() {
    StopPositionGlow();
    StopAlphaGlow();
}

void UIGlow::PlayPositionGlow() {
    // Copies the flag instead of setting true, so playing a disabled glow ends its loop. The image
    // need not exist yet, as AdvanceLoops skips an unbuilt one.
    if (glowData) sweep.isLooping = glowData->enablePositionGlow;
}

void UIGlow::PlayAlphaGlow() {
    if (glowData) pulse.isLooping = glowData->enableAlphaGlow;
}

void UIGlow::PlayOneTimeGlow() {
    PlayOneTimePositionGlow();
    PlayOneTimeAlphaGlow();
}

void UIGlow::PlayOneTimePositionGlow() {
    if (!glowData || !glowData->enablePositionGlow || !sweep.IsBuilt()) return;
    sweep.isPlayingOnce = true;
    sweep.SetActive(true);
    sweep.Rewind();
}

void UIGlow::PlayOneTimeAlphaGlow() {
    if (!glowData || !glowData->enableAlphaGlow || !pulse.IsBuilt()) return;
    pulse.isPlayingOnce = true;
    pulse.SetActive(true);
    // Starts the rise alone; AdvanceOneTimeGlows adds the fall when this fade arrives.
    pulse.Fade(0, glowData->maxAlpha);
}

void UIGlow::SetGlowColor(engine::Color color) {
    SetPositionGlowColor(color);
    SetAlphaGlowColor(color);
}

void UIGlow::SetPositionGlowColor(engine::Color color) {
    // Stored in the data too, so that a later Initialize builds with the same colour.
    if (glowData) glowData->positionGlowColor = color;
    sweep.SetColor(color);
}

void UIGlow::SetAlphaGlowColor(engine::Color color) {
    if (glowData) glowData->alphaGlowColor = color;
    pulse.SetColor(color);
}

void UIGlow::SetPositionGlowSpeed(float speed) {
    // Used from the next step on. At 0 a pass under way stands still, since its progress no longer
    // grows.
    if (glowData) glowData->positionSpeed = engine::Clamp(speed, 0, UIGlowData::MaxSpeed);
}

void UIGlow::SetAlphaGlowSpeed(float speed) {
    if (glowData) glowData->alphaSpeed = engine::Clamp(speed, 0, UIGlowData::MaxSpeed);
}

void UIGlow::SetPositionGlowEnabled(bool value) {
    // Builds nothing: a glow that was off at Initialize gets its image from a later one.
    sweep.SetActive(value);
    if (glowData) glowData->enablePositionGlow = value;
}

void UIGlow::SetAlphaGlowEnabled(bool value) {
    pulse.SetActive(value);
    if (glowData) glowData->enableAlphaGlow = value;
}

void UIGlow::OnEnable() {
    if (!glowData || glowData->trigger) return;
    // Showing the old images is enough only if both exist. When just one glow was built, enabling
    // therefore goes through Initialize and starts afresh.
    if (glowData->regenerateOnEnable || !sweep.IsBuilt() || !pulse.IsBuilt()) return Initialize();
    sweep.SetActive(glowData->enablePositionGlow && (glowData->playAutomatically || sweep.isLooping));
    pulse.SetActive(glowData->enableAlphaGlow && (glowData->playAutomatically || pulse.isLooping));
}

void UIGlow::OnDisable() {
    if (glowData && glowData->regenerateOnEnable) return DestroyImages();
    sweep.SetActive(false);
    pulse.SetActive(false);
}

void UIGlow::OnFrame(float dt) {
    // The order matters: a closed gate holds one-time glows and loops alike, and a one-time glow
    // of either kind holds both loops. The offset timer in ArmLoops also stands still on such
    // frames.
    if (!glowData || !PassGate() || AdvanceOneTimeGlows(dt)) return;
    if (glowData->playAutomatically) ArmLoops(dt);
    AdvanceLoops(dt);
}

void UIGlow::DestroyImages() {
    sweep.Destroy();
    pulse.Destroy();
}

bool UIGlow::PassGate() const {
    if (!targetUIElement) return true;
    const bool isOpen = targetUIElement->IsInteractable();
    if (!sweep.isPlayingOnce) sweep.SetActive(isOpen);
    if (!pulse.isPlayingOnce) pulse.SetActive(isOpen);
    return isOpen;
}

bool UIGlow::AdvanceOneTimeGlows(float dt) {
    if (sweep.isPlayingOnce && sweep.IsBuilt()) {
        sweep.Advance(dt * glowData->positionSpeed, glowData->positionCurve);
        if (sweep.HasArrived()) sweep.EndOnce();
    }
    if (pulse.isPlayingOnce && pulse.IsBuilt()) {
        pulse.Advance(dt * glowData->alphaSpeed, glowData->alphaCurve);
        // The start alpha tells the two halves apart. With a maximum of 0.5, the rise starts at 0,
        // which is below it, and is followed by a fall; the fall starts at 0.5, which is not, and
        // ends the glow. This is read before Fade changes the start alpha.
        const bool isRising = pulse.StartAlpha() < glowData->maxAlpha;
        if (pulse.HasArrived()) isRising ? pulse.Fade(glowData->maxAlpha, 0) : pulse.EndOnce();
    }
    return sweep.isPlayingOnce || pulse.isPlayingOnce;
}

void UIGlow::ArmLoops(float dt) {
    // With an offset the sweep loops at once and the pulse joins later: for 0.5 and frames of 0.2,
    // on the third frame, at 0.6. Here |= can switch a loop on but not off, whereas without an
    // offset the loops follow the enable flags on each call.
    if (glowData->glowEffectOffset > 0) {
        offsetTimer += dt;
        sweep.isLooping |= glowData->enablePositionGlow;
        pulse.isLooping |= glowData->enableAlphaGlow && offsetTimer >= glowData->glowEffectOffset;
    } else {
        PlayPositionGlow();
        PlayAlphaGlow();
    }
}

void UIGlow::AdvanceLoops(float dt) {
    if (sweep.isLooping && sweep.IsBuilt()) {
        sweep.Advance(dt * glowData->positionSpeed, glowData->positionCurve);
        // Progress stays at 1 or more until Rest rewinds, so this branch is taken again on each
        // step of the delay.
        if (sweep.HasArrived()) sweep.Rest(dt, glowData->positionDelay);
    }
    if (pulse.isLooping && pulse.IsBuilt()) {
        pulse.Advance(dt * glowData->alphaSpeed, glowData->alphaCurve);
        // Each arrival reverses the fade, so at a speed of 2 a rise takes half a second and a rise
        // with its fall about one second.
        if (pulse.HasArrived()) pulse.Turn(glowData->maxAlpha);
    }
}

}
