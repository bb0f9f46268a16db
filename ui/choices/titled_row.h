#pragma once

#include "engine/canvas/layout/layout_group.h"
#include "ui/elements/base_ui_element.h"
#include "ui/elements/element_title.h"
#include "ui/glow/ui_glow.h"
#include "ui/sound/ui_sound_manager.h"

namespace Tolmark::Tools {

/// A row of two with a text in its second place, as it was authored, or mirrored. Either part may be missing.
class MirroredRow {
public:
    /// Takes their present state as the authored one.
    MirroredRow(engine::Ref<engine::HorizontalLayout> rowLayout, engine::Ref<engine::Text> rowText);

    void Apply(bool isRTL) const;

private:
    engine::Ref<engine::HorizontalLayout> layout;
    engine::Ref<engine::Text> text;
    engine::Padding padding;
    engine::TextAlignment alignment;
};

/// Lines the children up from the side where reading begins, if there is a layout.
void AlignToStart(const engine::Ref<engine::HorizontalLayout>& layout, bool isRTL);

/// What the option selector and the slider share: a title beside a control, and a glow and a sound when it is used.
class TitledRowUIElement : public BaseUIElement, public ElementTitle, public ILocalizedUIElement {
public:
    static void Describe(engine::TypeBuilder<TitledRowUIElement>& type);

    bool IsRTL() const { return isRTL; }
    void SetIsRTL(bool value) override;
    bool EnableGlow() const { return enableGlow; }
    /// Switches the glow's whole object.
    void SetEnableGlow(bool value);
    bool EnableSounds() const { return enableSounds; }
    void SetEnableSounds(bool value) { enableSounds = value; }

protected:
    void OnCreate() override;
    virtual void UpdateLayoutDirection();
    void PlayFeedback(UISoundType soundType) const;

private:
    void UpdateGlowState() const;

    engine::Ref<engine::HorizontalLayout> mainLayout;
    engine::Ref<UIGlow> uiGlow;
    bool enableGlow = true;
    bool enableSounds = true;
    bool isRTL = true;

    std::optional<MirroredRow> mainRow;
};

}
