#pragma once

#include "motion/steps/step_animator.h"
#include "ui/elements/base_ui_element.h"
#include "ui/glow/ui_glow.h"
#include "ui/sound/ui_sound_manager.h"

namespace Tolmark::Tools {

/// Switches an animator, if there is one, on or off. Switching it off also rewinds it.
void SwitchAnimator(const engine::Ref<RectTransformAnimator>& animator, bool isOn);

/// An element that answers a press: it may glow while it waits, and move and sound when it is pressed.
class BaseDynamicUIElement : public BaseUIElement {
public:
    static void Describe(engine::TypeBuilder<BaseDynamicUIElement>& type);

    bool EnablePassiveGlow() const { return enablePassiveGlow; }
    void SetEnablePassiveGlow(bool value);
    bool EnableAnimation() const { return enableAnimation; }
    void SetEnableAnimation(bool value);
    bool EnableSound() const { return enableSound; }
    void SetEnableSound(bool value) { enableSound = value; }
    UISoundType InteractionSound() const { return interactionSound; }
    void SetInteractionSound(UISoundType value) { interactionSound = value; }

    /// Raised at each press, without waiting for the animation.
    engine::SceneEvent<>& OnInteraction() { return onInteraction; }

protected:
    /// Connects the element's control to `HandleInteraction`.
    virtual void Initialize() = 0;
    virtual void CleanUp() = 0;

    void OnCreate() override;
    void OnDestroy() override { CleanUp(); }

    virtual void UpdateGlowState();
    virtual void UpdateAnimatorState() { SwitchAnimator(animator, enableAnimation); }
    virtual void PlayAnimation();
    virtual void PlaySound();
    virtual void HandleInteraction();

    engine::Callback<> PressHandler() { return {this, &BaseDynamicUIElement::HandleInteraction}; }

private:
    engine::Ref<UIGlow> glow;
    engine::Ref<RectTransformAnimator> animator;
    bool enablePassiveGlow = false;
    bool enableAnimation = false;
    bool enableSound = false;
    UISoundType interactionSound = UISoundType::Click;
    engine::SceneEvent<> onInteraction;
};

}
