#include "ui/choices/message_box_ui_element.h"

#include "motion/steps/step_animator.h"
#include "ui/sound/ui_sound_manager.h"

namespace Tolmark::Tools {

void MessageBoxUIElement::OptionData::Describe(engine::TypeBuilder<OptionData>& type) {
    type.Field("title", &OptionData::title)
        .Field("id", &OptionData::id)
        .Field("localizedTitle", &OptionData::localizedTitle)
        .Field("onSelect", &OptionData::onSelect);
}

void MessageBoxUIElement::Describe(engine::TypeBuilder<MessageBoxUIElement>& type) {
    using Self = MessageBoxUIElement;
    type.Base<BaseUIElement>()
        .Field("messageText", &Self::messageText, &Self::SetText)
        .Field("localizedMessageText", &Self::localizedMessageText, &Self::SetLocalizedText)
        .Field("optionPrefab", &Self::optionPrefab)
        .Field("optionContainer", &Self::optionContainer)
        .Field("options", &Self::options)
        .Field("text", &Self::text)
        .Field("textLocalization", &Self::textLocalization)
        .Field("onOptionSelected", &Self::onOptionSelected)
        .Field("enableSound", &Self::enableSound, &Self::SetEnableSound)
        .Field("enableAnimation", &Self::enableAnimation, &Self::SetEnableAnimation)
        .Method("SetMessage", &Self::SetText)
        .Method("RemoveOption", engine::Overload<int>(&Self::RemoveOption))
        .Method("ClearOptions", &Self::ClearOptions)
        .Method("RefreshOptions", &Self::RefreshOptions);
}

void MessageBoxUIElement::SetText(const std::string& value) {
    messageText = value;
    UpdateMessageText();
}

void MessageBoxUIElement::SetLocalizedText(const engine::LocalizedString& value) {
    localizedMessageText = value;
    SetText("");
}

void MessageBoxUIElement::AddOption(OptionData data) {
    CreateOptionButton(options.emplace_back(std::move(data)));
}

void MessageBoxUIElement::RemoveOption(engine::Ref<EmptyVariable> id) {
    if (!id) return;
    const auto last = std::ranges::find(options.rbegin(), options.rend(), id, &OptionData::id);
    RemoveOption(static_cast<int>(options.rend() - last) - 1);
}

void MessageBoxUIElement::RemoveOption(int index) {
    if (!IsIndexOf(options, index)) return;
    options.erase(options.begin() + index);
    instantiatedButtons.Remove(index);
}

void MessageBoxUIElement::ClearOptions() {
    options.clear();
    instantiatedButtons.Clear();
}

void MessageBoxUIElement::RefreshOptions() {
    instantiatedButtons.Clear();
    for (const OptionData& data : options) CreateOptionButton(data);
}

MessageBoxUIElement::OptionData* MessageBoxUIElement::GetOptionById(const engine::Ref<EmptyVariable>& id) {
    return id ? GetOptionByIndex(IndexOfId(options, id)) : nullptr;
}

void MessageBoxUIElement::OnCreate() {
    UpdateMessageText();
    RefreshOptions();
}

void MessageBoxUIElement::CreateOptionButton(const OptionData& data) {
    if (!optionPrefab || !optionContainer) {
        return LogAbout(*this, engine::LogType::Warning, "MessageBoxUIElement: Option prefab or container not set.");
    }
    const engine::Ref<engine::SceneObject> object =
        instantiatedButtons.Add(*optionPrefab, *optionContainer, data.title, data.localizedTitle);
    if (const auto button = object->GetComponentInChildren<engine::Button>()) {
        button->onClick.AddListener({this, [this, object] { OnOptionClicked(instantiatedButtons.IndexOf(object)); }});
    }
}

void MessageBoxUIElement::OnOptionClicked(int index) {
    if (!IsIndexOf(options, index)) return;
    if (enableSound) UISoundManager::TryPlay(UISoundType::Click);
    const auto animator = instantiatedButtons.Part<RectTransformAnimator>(index);
    if (enableAnimation && animator) animator->Play();

    const OptionData answer = options[index];  // A listener may change the list.
    answer.onSelect.Invoke(answer);
    onOptionSelected.Invoke(answer);
}

}
