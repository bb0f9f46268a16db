/*
 * Puts a caption on a button and ties its click to the shared press handling for as long as the
 * element lives.
 */
#include "ui/elements/button_ui_element.h"

namespace Tolmark::Tools {

void ButtonUIElement::Describe(engine::TypeBuilder<ButtonUIElement>& type) {
    using Self = ButtonUIElement;
    type.Base<BaseDynamicUIElement>()
        .Field("button", &Self::button)
        .Field("buttonText", &Self::buttonText)
        .Field("localization", &Self::localization)
        .Field("localizedText", &Self::localizedText)
        .Field("plainText", &Self::plainText)
        .Property("Text", &Self::Text, &Self::SetText);
}

void ButtonUIElement::SetText(const std::string& value) {
    if (!buttonText) return;
    buttonText->SetText(value);
    // Kept so that text set before creation is applied again in Initialize.
    plainText = value;
}

void ButtonUIElement::Initialize() {
    if (localization) localization->SetString(localizedText);
    // Must follow the localized string, which it overwrites; empty plain text leaves that string
    // showing.
    if (buttonText && !plainText.empty()) buttonText->SetText(plainText);
    if (button) button->onClick.AddListener(PressHandler());
}

void ButtonUIElement::CleanUp() {
    if (button) button->onClick.RemoveListener(PressHandler());
}

}
