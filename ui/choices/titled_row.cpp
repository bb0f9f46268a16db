/*
 * Lays out a title and its control for either reading direction and gives glow and sound feedback.
 * Creation and a change of direction both go through UpdateLayoutDirection, which records the
 * authored row once and then applies the direction to it. The glow flag is pushed to the glow's
 * object at creation and from its setter, while the sound flag is read only when feedback plays.
 */
#include "ui/choices/titled_row.h"

namespace Tolmark::Tools {

MirroredRow::MirroredRow(engine::Ref<engine::HorizontalLayout> rowLayout, engine::Ref<engine::Text> rowText)
    : layout(rowLayout),
      text(rowText),
      padding(layout ? layout->GetPadding() : engine::Padding{}),
      alignment(text ? text->Alignment() : engine::TextAlignment::Left) {}

void MirroredRow::Apply(bool isRTL) const {
    // Everything is worked out from the stored padding and alignment, not the live ones, so
    // repeated calls do not add up. Authored padding of left 10 and right 4 becomes left 4 and
    // right 10 when isRTL is false.
    if (text) {
        text->SetAlignment(isRTL ? alignment : engine::TextAlignment::Left);
        text->Owner().SetSiblingIndex(isRTL ? 1 : 0);
    }
    const engine::Padding mirrored{padding.right, padding.left, padding.top, padding.bottom};
    if (layout) layout->SetPadding(isRTL ? padding : mirrored);
}

void AlignToStart(const engine::Ref<engine::HorizontalLayout>& layout, bool isRTL) {
    using enum engine::ChildAlignment;
    if (layout) layout->SetChildAlignment(isRTL ? MiddleRight : MiddleLeft);
}

void TitledRowUIElement::Describe(engine::TypeBuilder<TitledRowUIElement>& type) {
    using Self = TitledRowUIElement;
    DescribeTitle(type.Base<BaseUIElement>());
    type.Field("mainLayout", &Self::mainLayout)
        .Field("uiGlow", &Self::uiGlow)
        .Field("enableGlow", &Self::enableGlow, &Self::SetEnableGlow)
        .Field("enableSounds", &Self::enableSounds, &Self::SetEnableSounds)
        .Field("isRTL", &Self::isRTL, &Self::SetIsRTL);
}

void TitledRowUIElement::SetIsRTL(bool value) {
    // The exchange returns the old value, so setting the same direction again leaves the layout
    // alone.
    if (std::exchange(isRTL, value) != value) UpdateLayoutDirection();
}

void TitledRowUIElement::SetEnableGlow(bool value) {
    enableGlow = value;
    UpdateGlowState();
}

void TitledRowUIElement::OnCreate() {
    ShowPlainTitle();
    ShowLocalizedTitle();
    UpdateLayoutDirection();
    UpdateGlowState();
}

void TitledRowUIElement::UpdateLayoutDirection() {
    // The capture must come before the first Apply, or mirrored values would be taken for the
    // authored ones.
    if (!mainRow) mainRow.emplace(mainLayout, titleText);
    mainRow->Apply(isRTL);
}

void TitledRowUIElement::PlayFeedback(UISoundType soundType) const {
    if (enableSounds && !UISoundManager::TryPlay(soundType)) {
        LogAbout(*this, engine::LogType::Warning, "UISoundManager instance is null");
    }
    if (enableGlow && uiGlow) uiGlow->PlayOneTimeGlow();
}

void TitledRowUIElement::UpdateGlowState() const {
    if (uiGlow) uiGlow->Owner().SetActive(enableGlow);
}

}
