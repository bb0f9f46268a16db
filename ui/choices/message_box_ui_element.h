#pragma once

#include "engine/canvas/rect_transform.h"
#include "foundation/variables/observed_variables.h"
#include "ui/choices/button_row.h"
#include "ui/elements/base_ui_element.h"

namespace Tolmark::Tools {

/// A message with a button for each answer. It does not close itself: its listeners do.
class MessageBoxUIElement final : public BaseUIElement {
public:
    struct OptionData {
        static void Describe(engine::TypeBuilder<OptionData>& type);

        std::string title;
        engine::Ref<EmptyVariable> id;
        engine::LocalizedString localizedTitle;
        engine::SceneEvent<OptionData> onSelect;
    };

    static void Describe(engine::TypeBuilder<MessageBoxUIElement>& type);

    /// Shown in place of the localized text, unless it is empty.
    const std::string& Text() const { return messageText; }
    void SetText(const std::string& value);
    const engine::LocalizedString& LocalizedText() const { return localizedMessageText; }
    /// Also drops the plain text.
    void SetLocalizedText(const engine::LocalizedString& value);
    void SetMessage(const std::string& value) { SetText(value); }
    void SetMessage(const engine::LocalizedString& value) { SetLocalizedText(value); }

    bool EnableSound() const { return enableSound; }
    void SetEnableSound(bool value) { enableSound = value; }
    bool EnableAnimation() const { return enableAnimation; }
    void SetEnableAnimation(bool value) { enableAnimation = value; }

    /// Raised after the answer's own event.
    engine::SceneEvent<OptionData>& OnOptionSelected() { return onOptionSelected; }

    void AddOption(OptionData data);
    /// The last one with that id.
    void RemoveOption(engine::Ref<EmptyVariable> id);
    void RemoveOption(int index);
    void ClearOptions();
    /// Makes all the buttons anew.
    void RefreshOptions();

    int OptionCount() const { return static_cast<int>(options.size()); }
    std::vector<OptionData> GetOptions() const { return options; }
    /// The first one with that id, or null. Good until the options change.
    OptionData* GetOptionById(const engine::Ref<EmptyVariable>& id);
    OptionData* GetOptionByIndex(int index) { return EntryAt(options, index); }

private:
    void OnCreate() override;
    void UpdateMessageText() const { ShowCaption(text, textLocalization, messageText, localizedMessageText); }
    void CreateOptionButton(const OptionData& data);
    void OnOptionClicked(int index);

    std::string messageText;
    engine::LocalizedString localizedMessageText;
    engine::Ref<engine::Template> optionPrefab;
    engine::Ref<engine::RectTransform> optionContainer;
    std::vector<OptionData> options;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::LocalizedText> textLocalization;
    engine::SceneEvent<OptionData> onOptionSelected;
    bool enableSound = true;
    bool enableAnimation = true;

    ButtonRow instantiatedButtons;
};

}
