/*
 * Holds an on/off state and shows it with two marks. A click flips it through SetIsOn, which
 * raises the event only on a change and leaves the storing and showing to SetIsOnSilently.
 */
#include "engine/canvas/controls/toggle.h"

#include "engine/core/type_builder.h"

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn, &Toggle::SetIsOn)
        .Field("onMark", &Toggle::onMark)
        .Field("offMark", &Toggle::offMark)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOnSilently", &Toggle::SetIsOnSilently);
}

void Toggle::SetIsOn(bool value) {
    if (value == isOn) return;
    // Comes before the event, so handlers already find the new state.
    SetIsOnSilently(value);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnSilently(bool value) {
    isOn = value;
    SetActiveIfSet(onMark, isOn);
    SetActiveIfSet(offMark, !isOn);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    // Matches the marks to the loaded state without an event.
    SetIsOnSilently(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn);
}

}
