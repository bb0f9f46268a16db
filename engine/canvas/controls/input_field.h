#pragma once

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/graphics/text.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

/// One line of text to type. A click starts editing, and the first key replaces what is there, unless a second click
/// asks to add to it. Enter or a press elsewhere ends editing; Escape ends it and brings the old text back.
class InputField final : public Selectable {
public:
    static void Describe(TypeBuilder<InputField>& type);

    const std::string& GetText() const { return text; }
    /// Raises nothing.
    void SetText(const std::string& value);
    bool IsEditing() const { return isEditing; }

    SceneEvent<std::string> onEndEdit;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool IsSelectedByPress() const override { return false; }
    bool TakesTyping() const override { return true; }
    void ShowSelected(bool isSelected) override;

    void Type(const std::string& typed, bool erases);
    void ShowCaret() const;

    std::string text;
    Ref<Text> textComponent;
    Ref<SceneObject> placeholder;  ///< Active while the text is empty.
    Ref<RectTransform> caret;      ///< A child of the text, anchored to its pivot.

    bool isEditing = false;
    bool replacesText = false;
    std::string textBefore;
};

}
