#pragma once

#include <string>

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

class Control;

/// Moves a control of the virtual device, so that touch takes the same road as keys. It lets go when it is hidden.
class OnScreenControl : public Selectable {
public:
    static void Describe(TypeBuilder<OnScreenControl>& type);

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnPointerUp(const PointerEvent& event) override;
    bool IsSelectedByPress() const override { return false; }
    virtual void Send(Vector2 value);

private:
    std::string controlPath;  ///< As in a binding: "<Keyboard>/space", "<Gamepad>/leftStick".
    const Control* control = nullptr;
    Vector2 sent;
};

/// Holds its control down while it is pressed.
class OnScreenButton final : public OnScreenControl {
private:
    void OnPointerDown(const PointerEvent& event) override;
};

/// Gives its control the finger's offset from the middle of its rect, as a vector no longer than 1.
class OnScreenStick final : public OnScreenControl, public DragHandler {
public:
    static void Describe(TypeBuilder<OnScreenStick>& type);

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Send(Vector2 value) override;

    Ref<RectTransform> knob;   ///< Anchored to the middle.
    float movementRange = 64;  ///< The offset that gives the full value.
    float deadZone = 0.1f;     ///< The share of the range that gives nothing.
};

}
