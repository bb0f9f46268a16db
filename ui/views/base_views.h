#pragma once

#include "motion/steps/step_animator.h"
#include "ui/elements/base_ui_element.h"
#include "ui/sound/ui_sound_manager.h"

namespace Tolmark::Tools {

/// The key under which the UI manager finds a view. Only its identity counts.
class UIViewId final : public engine::Asset {};

/// A page, a dialog or an overlay, which is shown and hidden as a whole.
class BaseUIView : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BaseUIView>& type);

    engine::Ref<UIViewId> ViewId() const { return viewId; }
    /// An overlay is shown beside the full-screen view, and does not replace it.
    bool IsOverlay() const { return isOverlay; }

    // These three follow the end of a show or a hide, not its beginning.
    bool IsHidden() const { return isHidden; }
    engine::SceneEvent<>& OnShow() { return onShow; }
    engine::SceneEvent<>& OnHide() { return onHide; }

    virtual void Show() = 0;
    virtual void Hide() = 0;

    template <class T>
    std::vector<engine::Ref<T>> GetChildElements() const {
        return ActiveComponentsIn<T>(Owner());
    }

protected:
    bool isHidden = true;

private:
    engine::Ref<UIViewId> viewId;
    bool isOverlay = false;
    engine::SceneEvent<> onShow;
    engine::SceneEvent<> onHide;
};

/// A view that may move and sound as it comes and goes.
class BaseDynamicUIView : public BaseUIView {
public:
    static void Describe(engine::TypeBuilder<BaseDynamicUIView>& type);

    bool EnableAnimation() const { return enableAnimation; }
    void SetEnableAnimation(bool value);
    bool EnableSound() const { return enableSound; }
    void SetEnableSound(bool value) { enableSound = value; }
    UISoundType ShowSoundType() const { return showSoundType; }
    void SetShowSoundType(UISoundType value) { showSoundType = value; }
    UISoundType HideSoundType() const { return hideSoundType; }
    void SetHideSoundType(UISoundType value) { hideSoundType = value; }

protected:
    void OnCreate() override { UpdateAnimatorState(); }

    virtual void UpdateAnimatorState();
    virtual void PlayAnimation();
    virtual void PlayShowSound();
    virtual void PlayHideSound();

    engine::Ref<RectTransformAnimator> animator;

private:
    bool enableAnimation = false;
    bool enableSound = false;
    UISoundType showSoundType = UISoundType::Show;
    UISoundType hideSoundType = UISoundType::Hide;
};

}
