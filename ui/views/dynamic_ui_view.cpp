/*
 * Takes a view through its shows and hides, with or without an animation. Transit either completes
 * at once or leaves the completion with the animator as a listener. The completion then sets the
 * hidden state and raises the event. One completion at most is pending, and a new transition
 * withdraws the one before it.
 */
#include "ui/views/dynamic_ui_view.h"

namespace Tolmark::Tools {

void DynamicUIView::Describe(engine::TypeBuilder<DynamicUIView>& type) {
    using Self = DynamicUIView;
    type.Base<BaseDynamicUIView>()
        .Field("hideAnimationData", &Self::hideAnimationData)
        .Field("showAnimationData", &Self::showAnimationData)
        .Field("interactButton", &Self::interactButton)
        .Field("hideOnInteract", &Self::hideOnInteract, &Self::SetHideOnInteract);
}

void DynamicUIView::Show() {
    Owner().SetActive(true);
    Transit(showAnimationData, {this, &DynamicUIView::CompleteShow});
    PlayShowSound();
}

void DynamicUIView::Hide() {
    Transit(hideAnimationData, {this, &DynamicUIView::CompleteHide});
    PlayHideSound();
}

void DynamicUIView::SetHideOnInteract(bool value) {
    hideOnInteract = value;
    SetupInteractButton();
}

void DynamicUIView::OnCreate() {
    BaseDynamicUIView::OnCreate();
    SetupInteractButton();
}

void DynamicUIView::SetupInteractButton() {
    if (!interactButton) return;
    const engine::Callback<> hide(this, &DynamicUIView::Hide);
    // Keeps the button at one listener however often this runs. Otherwise OnCreate followed by
    // SetHideOnInteract(true) would call Hide twice for each click.
    interactButton->onClick.RemoveListener(hide);
    if (hideOnInteract) interactButton->onClick.AddListener(hide);
}

void DynamicUIView::Transit(const engine::Ref<RectTransformAnimatorData>& data, const engine::Callback<>& complete) {
    if (!EnableAnimation() || !data || !animator) return complete();
    // Comes before the animator is touched, so that nothing it raises while restarting can
    // complete the abandoned transition. The early return above needs no such step, as both
    // completions begin with it.
    WithdrawCompletion();
    animator->SetAnimationData(data);
    PlayAnimation();
    pendingCompletion = complete;
    animator->OnAnimationComplete().AddListener(complete);
}

void DynamicUIView::WithdrawCompletion() {
    if (animator) animator->OnAnimationComplete().RemoveListener(std::exchange(pendingCompletion, nullptr));
}

void DynamicUIView::CompleteShow() {
    WithdrawCompletion();
    isHidden = false;
    OnShow().Invoke();
}

void DynamicUIView::CompleteHide() {
    WithdrawCompletion();
    isHidden = true;
    OnHide().Invoke();
    // Comes last, so that listeners of OnHide still find the object active.
    Owner().SetActive(false);
}

}
