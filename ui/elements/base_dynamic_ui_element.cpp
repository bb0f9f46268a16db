/*
 * Keeps an element's glow and animator in step with their flags, and answers a press with
 * animation, sound and event. The flags are applied at creation and again from the glow and
 * animation setters, while the sound flag is read at each press. Derived classes route their
 * control to HandleInteraction from Initialize.
 */
#include "ui/elements/base_dynamic_ui_element.h"

namespace Tolmark::Tools {

void SwitchAnimator(const engine::Ref<RectTransformAnimator>& animator, bool isOn) {
    if (!animator) return;
    // The rewind comes before the animator is disabled.
    if (!isOn) animator->Stop();
    animator->SetEnabled(isOn);
}

void BaseDynamicUIElement::Describe(engine::TypeBuilder<BaseDynamicUIElement>& type) {
    using Self = BaseDynamicUIElement;
    type.Base<BaseUIElement>()
        .Field("glow", &Self::glow)
        .Field("animator", &Self::animator)
        .Field("enablePassiveGlow", &Self::enablePassiveGlow, &Self::SetEnablePassiveGlow)
        .Field("enableAnimation", &Self::enableAnimation, &Self::SetEnableAnimation)
        .Field("enableSound", &Self::enableSound, &Self::SetEnableSound)
        .Field("interactionSound", &Self::interactionSound, &Self::SetInteractionSound)
        .Field("onInteraction", &Self::onInteraction);
}

void BaseDynamicUIElement::SetEnablePassiveGlow(bool value) {
    enablePassiveGlow = value;
    UpdateGlowState();
}

void BaseDynamicUIElement::SetEnableAnimation(bool value) {
    enableAnimation = value;
    UpdateAnimatorState();
}

void BaseDynamicUIElement::OnCreate() {
    UpdateGlowState();
    UpdateAnimatorState();
    // The derived class hooks up its control last, once the glow and animator match their flags.
    Initialize();
}

void BaseDynamicUIElement::UpdateGlowState() {
    if (!glow) return;
    if (enablePassiveGlow) {
        glow->SetEnabled(true);
        glow->Initialize();
        glow->Play();
    } else {
        // Undoes the other branch in reverse, with the component still enabled while it stops and
        // cleans up.
        glow->Stop();
        glow->Cleanup();
        glow->SetEnabled(false);
    }
}

void BaseDynamicUIElement::PlayAnimation() {
    if (enableAnimation && animator) animator->Play();
}

void BaseDynamicUIElement::PlaySound() {
    if (enableSound) UISoundManager::TryPlay(interactionSound);
}

void BaseDynamicUIElement::HandleInteraction() {
    PlayAnimation();
    PlaySound();
    // Listeners run last, so nothing here touches the element after they return.
    onInteraction.Invoke();
}

}
