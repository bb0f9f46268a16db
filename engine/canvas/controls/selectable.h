#pragma once

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/core/scene_event.h"

namespace engine {

/// What all controls share: they can be locked, they show their state by tinting a graphic, and at most one of them
/// is the UI's selection. A disabled control looks as usual and ignores presses.
class Selectable : public Component, public PressHandler {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    /// False also when a canvas group above it says so.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    /// What it and everything below it are drawn with.
    float Alpha() const { return IsInteractable() ? 1 : lockedAlpha; }

    /// Makes this the selection, as a press does.
    void Select();
    bool IsSelected() const;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { isPressed = false; }

    virtual bool IsSelectedByPress() const { return true; }
    /// A control that takes typing loses the selection at any press beside it.
    virtual bool TakesTyping() const { return false; }
    virtual void ShowSelected(bool isSelected);

private:
    friend class PointerRouter;

    void OnAfterFrame(float dt) override;
    Color WantedTint() const;

    bool interactable = true;
    Ref<Graphic> targetGraphic;     ///< The object's own if none is given.
    Ref<SceneObject> selectedMark;  ///< Active while this is the selection.
    Color hoveredTint{1.15f, 1.15f, 1.15f, 1};
    Color pressedTint{0.72f, 0.72f, 0.72f, 1};
    float lockedAlpha = 0.4f;
    bool isPressed = false;
};

/// Switches an object on or off if there is one.
inline void SetActiveIfSet(const Ref<SceneObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

}
