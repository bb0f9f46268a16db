/*
 * Raises the button's onClick when a matching control is pressed, provided a pointer's press could
 * reach the button. The controls are matched once, at creation, so a later change of the path has
 * no effect.
 */
#include "engine/canvas/controls/button_shortcut.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/pointer/pointer_router.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/type_builder.h"
#include "engine/input/input_devices.h"

namespace engine {

void ButtonShortcut::Describe(TypeBuilder<ButtonShortcut>& type) {
    type.Field("controlPath", &ButtonShortcut::controlPath);
}

void ButtonShortcut::OnCreate() {
    controls = Devices().Controls().Match(controlPath);
}

void ButtonShortcut::OnEnable() {
    enabledInFrame = Time().FrameCount();
}

void ButtonShortcut::OnFrame(float) {
    if (Time().FrameCount() == enabledInFrame || Devices().IsTyping()) return;
    if (std::ranges::none_of(controls, [](const Control* control) { return Devices().WasPressed(*control); })) return;

    const Button& button = *Owner().GetComponent<Button>();
    // The middle stands for the whole button: if another object would take a press there, the key
    // does nothing.
    const Vector2 middle = RectTransform::Of(*this).ScreenBounds().Center();
    if (button.IsInteractable() && PointerRouter::PressTargetAt(middle).Get() == &Owner()) button.onClick.Invoke();
}

}
