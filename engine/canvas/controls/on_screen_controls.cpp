/*
 * Turns presses and drags on canvas controls into input of a virtual device. Pointer events end in
 * Send, which remembers the last value and feeds the device only when it changes. Release and
 * disabling both send zero, so a hidden control does not stay held.
 */
#include "engine/canvas/controls/on_screen_controls.h"

#include "engine/core/type_builder.h"
#include "engine/input/input_devices.h"

namespace engine {

void OnScreenControl::Describe(TypeBuilder<OnScreenControl>& type) {
    type.Base<Selectable>().Field("controlPath", &OnScreenControl::controlPath).State("value", &OnScreenControl::sent);
}

void OnScreenControl::OnCreate() {
    Selectable::OnCreate();
    control = Devices().Controls().Match(controlPath).front();
}

void OnScreenControl::OnDisable() {
    Selectable::OnDisable();
    Send({});
}

void OnScreenControl::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    Send({});
}

void OnScreenControl::Send(Vector2 value) {
    // The exchange stores the value even without a control; a release followed by disabling feeds
    // zero just once.
    if (std::exchange(sent, value) != value && control) Devices().FeedOnScreen(*control, {value, 0});
}

void OnScreenButton::OnPointerDown(const PointerEvent& event) {
    OnScreenControl::OnPointerDown(event);
    if (IsInteractable()) Send({1, 0});
}

void OnScreenStick::Describe(TypeBuilder<OnScreenStick>& type) {
    type.Base<OnScreenControl>()
        .Field("knob", &OnScreenStick::knob)
        .Field("movementRange", &OnScreenStick::movementRange)
        .Field("deadZone", &OnScreenStick::deadZone);
}

void OnScreenStick::OnPointerDown(const PointerEvent& event) {
    OnScreenControl::OnPointerDown(event);
    // The press counts as a first drag, so the stick deflects before the finger moves.
    OnDrag(event);
}

void OnScreenStick::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const RectTransform& rect = RectTransform::Of(*this);
    const Vector2 offset =
        (rect.ScreenPointToLocal(event.position) - rect.GetRect().Center()) / std::max(movementRange, 1.0f);
    const float length = glm::length(offset);
    // With a range of 64, a finger 96 units out gives 1.5 and is scaled back to 1, 32 units give
    // 0.5, and 5 units give 0.08, which the default dead zone turns into zero.
    Send(length < deadZone ? Vector2() : offset / std::max(length, 1.0f));
}

void OnScreenStick::Send(Vector2 value) {
    OnScreenControl::Send(value);
    // Uses the limited value, so the knob stops at the range while the finger goes on, and returns
    // to the middle on release.
    if (knob) knob->SetAnchoredPosition(value * movementRange);
}

}
