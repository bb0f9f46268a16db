/*
 * Gives controls their common handling of presses, selection and tint. The selection is held by
 * the PointerRouter, so Select and IsSelected go there, while the pressed flag is kept here. Each
 * frame the tint eases towards what WantedTint picks: pressed comes before hovered, and hovered
 * before plain.
 */
#include "engine/canvas/controls/selectable.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer/pointer_router.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr float TintRate = 25;

}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("selectedMark", &Selectable::selectedMark)
        .Field("hoveredTint", &Selectable::hoveredTint)
        .Field("pressedTint", &Selectable::pressedTint)
        .Field("lockedAlpha", &Selectable::lockedAlpha)
        .State("isPressed", &Selectable::isPressed)
        .Property("isSelected", &Selectable::IsSelected)
        .Method("Select", &Selectable::Select);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::Select() {
    Use<PointerRouter>().Select(this);
}

bool Selectable::IsSelected() const {
    return Use<PointerRouter>().Selected().Get() == this;
}

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = Owner().GetComponent<Graphic>();
    SetActiveIfSet(selectedMark, IsSelected());
}

void Selectable::OnDisable() {
    // The tint is reset at once instead of easing, and a press does not outlast the disabling.
    isPressed = false;
    if (targetGraphic) targetGraphic->tint = White;
    // Other controls keep the selection while they are disabled.
    if (TakesTyping() && IsSelected()) Use<PointerRouter>().Select(nullptr);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // Decided at the moment of the press: a control that is locked while held keeps its pressed
    // tint until release.
    isPressed = IsInteractable();
    if (isPressed && IsSelectedByPress()) Select();
}

void Selectable::ShowSelected(bool isSelected) {
    SetActiveIfSet(selectedMark, isSelected);
}

void Selectable::OnAfterFrame(float) {
    // Unscaled time keeps the tint moving while the game is paused or slowed.
    if (targetGraphic) targetGraphic->tint = Lerp(targetGraphic->tint, WantedTint(), TintRate * Time().UnscaledDelta());
}

Color Selectable::WantedTint() const {
    if (isPressed) return pressedTint;
    return Use<PointerRouter>().Hovered().Get() == this && IsInteractable() ? hoveredTint : White;
}

}
