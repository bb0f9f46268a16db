#pragma once

#include "foundation/variables/observed_variables.h"
#include "ui/choices/button_row.h"
#include "ui/choices/titled_row.h"

namespace Tolmark::Tools {

/// A title and a row of buttons, of which at most one is selected. The buttons' template should have its button and
/// its animator on its root.
class OptionSelectorUIElement final : public TitledRowUIElement {
public:
    struct OptionData {
        static void Describe(engine::TypeBuilder<OptionData>& type);

        std::string text;
        engine::Ref<EmptyVariable> id;
        engine::LocalizedString localizedText;
    };

    static constexpr int NoSelection = -1;

    static void Describe(engine::TypeBuilder<OptionSelectorUIElement>& type);

    bool EnableAnimations() const { return enableAnimations; }
    void SetEnableAnimations(bool value) { enableAnimations = value; }
    engine::Color SelectedColor() const { return selectedColor; }
    void SetSelectedColor(engine::Color value);
    engine::Color UnselectedColor() const { return unselectedColor; }
    void SetUnselectedColor(engine::Color value);

    const std::vector<OptionData>& Options() const { return options; }
    int SelectedIndex() const { return selectedIndex; }
    /// Ignores what is neither an option's index nor `NoSelection`.
    void SetSelectedIndex(int index);
    std::optional<OptionData> SelectedOption() const;
    /// Selects the first option with that id, which may be null. False if there is none.
    bool SelectOptionById(engine::Ref<EmptyVariable> id);

    /// At every press, also of the selected option.
    engine::SceneEvent<int, OptionData>& OnOptionSelected() { return onOptionSelected; }
    engine::SceneEvent<int, std::optional<OptionData>>& OnOptionChanged() { return onOptionChanged; }

    void AddOption(OptionData data);
    void AddOption(std::string text, engine::Ref<EmptyVariable> id);
    void AddOption(engine::LocalizedString localizedText, engine::Ref<EmptyVariable> id);
    /// Removing the selected option clears the selection, unless it was the last: then its neighbour takes over.
    void RemoveOption(int index);
    // Both leave nothing selected, without an event.
    void ClearOptions();
    void SetOptions(std::vector<OptionData> list);

private:
    void OnCreate() override;
    void UpdateLayoutDirection() override;

    void CreateOptionButton(int index);
    void Bind(engine::Button& button, int index);
    void UpdateButtonIndices();
    void UpdateAllOptionColors() const;
    void OnOptionButtonClicked(int index);

    engine::Ref<engine::HorizontalLayout> optionsContainer;
    engine::Ref<engine::Template> optionButtonPrefab;
    bool enableAnimations = true;
    UISoundType clickSoundType = UISoundType::Click;
    engine::Color selectedColor = ButtonRow::Grey;
    engine::Color unselectedColor = engine::White;
    std::vector<OptionData> options;
    int defaultSelectedIndex = 0;
    engine::SceneEvent<int, OptionData> onOptionSelected;
    engine::SceneEvent<int, std::optional<OptionData>> onOptionChanged;

    ButtonRow optionButtons;
    int selectedIndex = NoSelection;
};

}
