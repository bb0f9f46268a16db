/*
 * Describes the two base classes of views and supplies the optional parts of a transition, the
 * animation and the sounds. Each part checks its own switch, so a derived view can call it without
 * asking first.
 */
#include "ui/views/base_views.h"

#include "ui/elements/base_dynamic_ui_element.h"

namespace Tolmark::Tools {

void BaseUIView::Describe(engine::TypeBuilder<BaseUIView>& type) {
    type.Field("viewId", &BaseUIView::viewId)
        .Field("isOverlay", &BaseUIView::isOverlay)
        .Field("isHidden", &BaseUIView::isHidden)
        .Field("onShow", &BaseUIView::onShow)
        .Field("onHide", &BaseUIView::onHide)
        .Method("Show", &BaseUIView::Show)
        .Method("Hide", &BaseUIView::Hide);
}

void BaseDynamicUIView::Describe(engine::TypeBuilder<BaseDynamicUIView>& type) {
    using Self = BaseDynamicUIView;
    type.Base<BaseUIView>()
        .Field("enableAnimation", &Self::enableAnimation, &Self::SetEnableAnimation)
        .Field("enableSound", &Self::enableSound, &Self::SetEnableSound)
        .Field("showSoundType", &Self::showSoundType, &Self::SetShowSoundType)
        .Field("hideSoundType", &Self::hideSoundType, &Self::SetHideSoundType)
        .Field("animator", &Self::animator);
}

void BaseDynamicUIView::SetEnableAnimation(bool value) {
    enableAnimation = value;
    // OnCreate brings the animator in line with the switch only once, so a later change has to do
    // it again.
    UpdateAnimatorState();
}

void BaseDynamicUIView::UpdateAnimatorState() {
    SwitchAnimator(animator, enableAnimation);
}

void BaseDynamicUIView::PlayAnimation() {
    if (enableAnimation && animator) animator->Play();
}

void BaseDynamicUIView::PlayShowSound() {
    // A missing sound manager is tolerated: TryPlay returns false, which is dropped, and the view
    // comes up silently.
    if (enableSound) UISoundManager::TryPlay(showSoundType);
}

void BaseDynamicUIView::PlayHideSound() {
    if (enableSound) UISoundManager::TryPlay(hideSoundType);
}

}
