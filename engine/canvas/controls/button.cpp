/*
 * Turns a pointer's click into the onClick event, but only while the button is interactable.
 */
#include "engine/canvas/controls/button.h"

#include "engine/core/type_builder.h"

namespace engine {

void Button::Describe(TypeBuilder<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}
