#pragma once

#include "engine/canvas/localization/localized_text.h"
#include "engine/core/type_builder.h"

namespace Tolmark::Tools {

/// The part of an element that shows a title, plain or localized.
class ElementTitle {
public:
    std::string Title() const { return titleText ? titleText->GetText() : ""; }
    /// Dropped without a text component.
    void SetTitle(const std::string& value);
    const engine::LocalizedString& LocalizedTitle() const { return defaultLocalizedTitle; }
    void SetLocalizedTitle(const engine::LocalizedString& value);

protected:
    template <class T>
    static void DescribeTitle(engine::TypeBuilder<T>& type) {
        using Self = ElementTitle;
        type.Field("titleText", &Self::titleText)
            .Field("titleLocalization", &Self::titleLocalization)
            .Field("defaultLocalizedTitle", &Self::defaultLocalizedTitle)
            .Field("titlePlainText", &Self::titlePlainText)
            .Property("Title", &Self::Title, &Self::SetTitle)
            .Method("LocalizedTitle", &Self::SetLocalizedTitle);
    }

    // Each writes nothing if its text is empty; of the two, the later call wins.
    void ShowPlainTitle() const;
    void ShowLocalizedTitle() const;

    engine::Ref<engine::Text> titleText;

private:
    engine::Ref<engine::LocalizedText> titleLocalization;
    engine::LocalizedString defaultLocalizedTitle;
    std::string titlePlainText;
};

}
