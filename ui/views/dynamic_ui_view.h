#pragma once

#include "engine/canvas/controls/button.h"
#include "ui/views/base_views.h"

namespace Tolmark::Tools {

/// A view whose object is active from the beginning of a show to the end of a hide. Either call takes over from one
/// that is under way, whose event is then never raised. Data that loops never ends its transition.
class DynamicUIView final : public BaseDynamicUIView {
public:
    static void Describe(engine::TypeBuilder<DynamicUIView>& type);

    void Show() override;
    void Hide() override;

    /// Whether the interact button hides the view. The UI manager is not told of that.
    bool HideOnInteract() const { return hideOnInteract; }
    void SetHideOnInteract(bool value);

private:
    void OnCreate() override;
    void OnDestroy() override { WithdrawCompletion(); }

    void SetupInteractButton();
    /// Completes at the end of the animation, or at once if there is none to play.
    void Transit(const engine::Ref<RectTransformAnimatorData>& data, const engine::Callback<>& complete);
    void WithdrawCompletion();
    void CompleteShow();
    void CompleteHide();

    engine::Ref<RectTransformAnimatorData> hideAnimationData;
    engine::Ref<RectTransformAnimatorData> showAnimationData;
    engine::Ref<engine::Button> interactButton;
    bool hideOnInteract = true;

    engine::Callback<> pendingCompletion;
};

}
