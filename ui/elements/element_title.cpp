/*
 * Keeps a title in two forms, a plain string and a localized one, and writes either to its
 * component; setting the plain one stores nothing when there is no text component.
 */
#include "ui/elements/element_title.h"

namespace Tolmark::Tools {

void ElementTitle::SetTitle(const std::string& value) {
    if (!titleText) return;
    titleText->SetText(value);
    titlePlainText = value;
}

void ElementTitle::SetLocalizedTitle(const engine::LocalizedString& value) {
    defaultLocalizedTitle = value;
    ShowLocalizedTitle();
}

void ElementTitle::ShowPlainTitle() const {
    if (titleText && !titlePlainText.empty()) titleText->SetText(titlePlainText);
}

void ElementTitle::ShowLocalizedTitle() const {
    if (titleLocalization) titleLocalization->SetString(defaultLocalizedTitle);
}

}
