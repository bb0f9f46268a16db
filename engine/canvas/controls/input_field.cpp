/*
 * Edits one line of text while the field is selected. ShowSelected starts and ends editing,
 * OnFrame applies the keys in between, and SetText keeps the shown text and the placeholder in
 * step with the stored text. Enter and Escape end editing by dropping the selection.
 */
#include "engine/canvas/controls/input_field.h"

#include "engine/canvas/pointer/pointer_router.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"
#include "engine/input/input_devices.h"

namespace engine {
namespace {

constexpr double BlinkSeconds = 1;
constexpr Color ReplacedTint{1, 1, 1, 0.5f};

bool WasKeyPressed(std::string_view path) {
    return Devices().WasPressed(Devices().GetControl(path));
}

// A UTF-8 character is a lead byte and up to three continuation bytes: of C3 A9, the loop removes
// A9 and the last line C3.
void EraseLastCharacter(std::string& utf8) {
    while (!utf8.empty() && (utf8.back() & 0xC0) == 0x80) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

}

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Selectable>()
        .Field("text", &InputField::text, &InputField::SetText)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("caret", &InputField::caret)
        .Field("onEndEdit", &InputField::onEndEdit)
        .State("isEditing", &InputField::isEditing);
}

void InputField::SetText(const std::string& value) {
    text = value;
    if (textComponent) textComponent->SetText(text);
    SetActiveIfSet(placeholder, text.empty());
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    SetText(text);
    ShowCaret();
}

void InputField::OnFrame(float) {
    if (!isEditing) return;
    Type(Devices().TypedText(), WasKeyPressed("<Keyboard>/backspace"));
    const bool cancels = WasKeyPressed("<Keyboard>/escape");
    // Restored before the selection is dropped, since ShowSelected then hands the text to
    // onEndEdit.
    if (cancels) SetText(textBefore);
    if (cancels || WasKeyPressed("<Keyboard>/enter") || WasKeyPressed("<Keyboard>/numpadEnter")) {
        Use<PointerRouter>().Select(nullptr);
    }
    ShowCaret();
}

void InputField::OnPointerClick(const PointerEvent&) {
    // Cleared before Select, because starting to edit sets it; a click while editing leaves it
    // off, so typing adds to the text.
    replacesText = false;
    if (IsInteractable()) Select();
}

void InputField::ShowSelected(bool isSelected) {
    Selectable::ShowSelected(isSelected);
    isEditing = replacesText = isSelected;
    Devices().SetTyping(isEditing);
    ShowCaret();
    if (isEditing) {
        textBefore = text;
    } else {
        onEndEdit.Invoke(std::string(text));
    }
}

void InputField::Type(const std::string& typed, bool erases) {
    if (typed.empty() && !erases) return;
    if (std::exchange(replacesText, false)) text.clear();
    // Erasing comes before adding: "ab" with backspace and c in one frame becomes "ac". After a
    // replacement the text is empty, and there is nothing to erase.
    if (erases) EraseLastCharacter(text);
    SetText(text + typed);
}

void InputField::ShowCaret() const {
    if (!textComponent) return;
    textComponent->tint = replacesText ? ReplacedTint : White;
    if (!caret) return;
    // Shown for the first 0.7 of each second.
    caret->Owner().SetActive(isEditing && std::fmod(Time().UnscaledNow(), BlinkSeconds) < BlinkSeconds * 0.7);
    if (isEditing) caret->SetAnchoredPosition({textComponent->EndOfText(), caret->AnchoredPosition().y});
}

}
