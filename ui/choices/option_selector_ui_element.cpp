#include "ui/choices/option_selector_ui_element.h"

#include "motion/steps/step_animator.h"

namespace Tolmark::Tools {

void OptionSelectorUIElement::OptionData::Describe(engine::TypeBuilder<OptionData>& type) {
    type.Field("text", &OptionData::text).Field("id", &OptionData::id);
    type.Field("localizedText", &OptionData::localizedText);
}

void OptionSelectorUIElement::Describe(engine::TypeBuilder<OptionSelectorUIElement>& type) {
    using Self = OptionSelectorUIElement;
    type.Base<TitledRowUIElement>()
        .Field("optionsContainer", &Self::optionsContainer)
        .Field("optionButtonPrefab", &Self::optionButtonPrefab)
        .Field("enableAnimations", &Self::enableAnimations, &Self::SetEnableAnimations)
        .Field("clickSoundType", &Self::clickSoundType)
        .Field("selectedColor", &Self::selectedColor, &Self::SetSelectedColor)
        .Field("unselectedColor", &Self::unselectedColor, &Self::SetUnselectedColor)
        .Field("options", &Self::options)
        .Field("defaultSelectedIndex", &Self::defaultSelectedIndex)
        .Field("onOptionSelected", &Self::onOptionSelected)
        .Field("onOptionChanged", &Self::onOptionChanged)
        .State("selectedIndex", &Self::selectedIndex, &Self::SetSelectedIndex)
        .Method("SelectOptionById", &Self::SelectOptionById)
        .Method("RemoveOption", &Self::RemoveOption)
        .Method("ClearOptions", &Self::ClearOptions);
}

void OptionSelectorUIElement::SetSelectedColor(engine::Color value) {
    selectedColor = value;
    UpdateAllOptionColors();
}

void OptionSelectorUIElement::SetUnselectedColor(engine::Color value) {
    unselectedColor = value;
    UpdateAllOptionColors();
}

void OptionSelectorUIElement::SetSelectedIndex(int index) {
    if (index == selectedIndex || (index != NoSelection && !IsIndexOf(options, index))) return;
    selectedIndex = index;
    UpdateAllOptionColors();
    onOptionChanged.Invoke(index, SelectedOption());
}

std::optional<OptionSelectorUIElement::OptionData> OptionSelectorUIElement::SelectedOption() const {
    if (!IsIndexOf(options, selectedIndex)) return {};
    return options[selectedIndex];
}

bool OptionSelectorUIElement::SelectOptionById(engine::Ref<EmptyVariable> id) {
    const int index = IndexOfId(options, id);
    if (!IsIndexOf(options, index)) return false;
    SetSelectedIndex(index);
    return true;
}

void OptionSelectorUIElement::AddOption(OptionData data) {
    options.push_back(std::move(data));
    CreateOptionButton(static_cast<int>(options.size()) - 1);
}

void OptionSelectorUIElement::AddOption(std::string text, engine::Ref<EmptyVariable> id) {
    AddOption({.text = std::move(text), .id = id});
}

void OptionSelectorUIElement::AddOption(engine::LocalizedString localizedText, engine::Ref<EmptyVariable> id) {
    AddOption({.id = id, .localizedText = std::move(localizedText)});
}

void OptionSelectorUIElement::RemoveOption(int index) {
    if (!IsIndexOf(options, index)) return;
    optionButtons.Remove(index);
    options.erase(options.begin() + index);

    const int last = static_cast<int>(options.size()) - 1;
    if (index < selectedIndex) {
        --selectedIndex;
    } else if (index == selectedIndex) {
        SetSelectedIndex(index > last ? last : NoSelection);
    }
    UpdateButtonIndices();
}

void OptionSelectorUIElement::ClearOptions() {
    optionButtons.Clear();
    options.clear();
    selectedIndex = NoSelection;
}

void OptionSelectorUIElement::SetOptions(std::vector<OptionData> list) {
    ClearOptions();
    for (OptionData& data : list) AddOption(std::move(data));
}

void OptionSelectorUIElement::OnCreate() {
    TitledRowUIElement::OnCreate();
    optionButtons.Clear();  // Options that were added while the element was hidden have their buttons already.
    for (int index = 0; index < std::ssize(options); ++index) CreateOptionButton(index);
    if (IsIndexOf(options, defaultSelectedIndex)) SetSelectedIndex(defaultSelectedIndex);
}

void OptionSelectorUIElement::UpdateLayoutDirection() {
    TitledRowUIElement::UpdateLayoutDirection();
    AlignToStart(optionsContainer, IsRTL());
}

void OptionSelectorUIElement::CreateOptionButton(int index) {
    if (!optionButtonPrefab || !optionsContainer) return;
    const OptionData& data = options.at(index);
    const auto button =
        optionButtons.Add(*optionButtonPrefab, optionsContainer->GetTransform(), data.text, data.localizedText)
            .GetComponentInChildren<engine::Button>();
    if (!button) {
        return LogAbout(*this, engine::LogType::Error,
                        fmt::format("Option button prefab missing Button component at index {}", index));
    }
    optionButtons.SetColor(index, index == selectedIndex ? selectedColor : unselectedColor);
    Bind(*button, index);
}

void OptionSelectorUIElement::Bind(engine::Button& button, int index) {
    button.onClick.AddListener({this, [this, index] { OnOptionButtonClicked(index); }});
}

void OptionSelectorUIElement::UpdateButtonIndices() {
    for (int index = 0; index < optionButtons.Count(); ++index) {
        const auto object = optionButtons.At(index);
        if (!object) continue;
        if (const auto button = object->GetComponent<engine::Button>()) {
            button->onClick.RemoveAllListeners();
            Bind(*button, index);
        } else {
            LogAbout(*this, engine::LogType::Error,
                     fmt::format("Button component missing on option button at index {}", index));
        }
    }
}

void OptionSelectorUIElement::UpdateAllOptionColors() const {
    for (int index = 0; index < optionButtons.Count(); ++index) {
        optionButtons.SetColor(index, index == selectedIndex ? selectedColor : unselectedColor);
    }
}

void OptionSelectorUIElement::OnOptionButtonClicked(int index) {
    if (!IsIndexOf(options, index)) return;
    if (const auto object = optionButtons.At(index); object && enableAnimations) {
        if (const auto animator = object->GetComponent<RectTransformAnimator>()) animator->Play();
    }
    PlayFeedback(clickSoundType);

    const OptionData pressed = options[index];  // A listener may change the list.
    SetSelectedIndex(index);
    onOptionSelected.Invoke(index, pressed);
}

}
