#pragma once

#include "engine/canvas/controls/button.h"
#include "engine/canvas/localization/localized_text.h"
#include "ui/elements/base_dynamic_ui_element.h"

namespace Tolmark::Tools {

class ButtonUIElement final : public BaseDynamicUIElement {
public:
    static void Describe(engine::TypeBuilder<ButtonUIElement>& type);

    std::string Text() const { return buttonText ? buttonText->GetText() : ""; }
    /// Dropped without a text component.
    void SetText(const std::string& value);
    const engine::LocalizedString& LocalizedText() const { return localizedText; }
    /// Shown only if it is set before the element is created.
    void SetLocalizedText(const engine::LocalizedString& value) { localizedText = value; }

private:
    void Initialize() override;
    void CleanUp() override;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> buttonText;
    engine::Ref<engine::LocalizedText> localization;
    engine::LocalizedString localizedText;
    std::string plainText;  ///< Wins over the localized text.
};

}
