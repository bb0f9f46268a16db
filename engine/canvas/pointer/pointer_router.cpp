/*
 * Follows each pointer from press to release and sends the matching events to the objects it
 * holds. `Update` compares the new state with the last one and calls `Press`, `Move` or `Release`.
 * A pointer can hold two objects at once, one that was pressed and one that may be dragged, such
 * as a button inside a scroll view; once the outer one starts to drag, the inner one is let go.
 * Hovering and the selection are kept apart from this.
 */
#include "engine/canvas/pointer/pointer_router.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/find_enabled.h"
#include "engine/core/world.h"

namespace engine {
namespace {

/// How far, in canvas units, a finger may slip on a control before the scroll view around it takes over.
constexpr float SlipAllowance = 12;

// Starts at the object itself and climbs through its parents. Null if there is no such handler, or
// nothing to start from.
template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    while (object && !FindEnabled<Handler>(*object)) object = object->Parent();
    return object;
}

// The argument type is deduced from the method alone, which lets callers pass a braced
// `PointerEvent`. Each handler is checked just before its call, since an earlier one may have
// disabled it. The handler must also be a `Component`, or the cast throws.
template <class Handler, class Argument>
void Send(const Ref<SceneObject>& object, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    if (!object) return;
    object->Notify<Handler>([&](Handler& handler) {
        if (dynamic_cast<Component&>(handler).Enabled()) (handler.*method)(argument);
    });
}

bool IsHidden(const Ref<SceneObject>& object) {
    return object && !object->IsActiveInHierarchy();
}

// The allowance is scaled to screen pixels: at a canvas scale of 2 it is 24. Without a canvas any
// movement counts as a slip.
bool HasSlipped(const SceneObject& pressed, const PointerEvent& event) {
    const Ref<Canvas> canvas = pressed.GetComponentInParents<Canvas>();
    return !canvas || glm::distance(event.position, event.pressPosition) > SlipAllowance * canvas->Scale();
}

}

void PointerRouter::Update(std::size_t pointerIndex, Vector2 position, bool isDown) {
    if (pointerIndex >= pointers.size()) pointers.resize(pointerIndex + 1);
    Pointer& pointer = pointers[pointerIndex];
    if (pointer.isDown) {
        // A hidden object is let go without a click. The pointer still counts as down, so it
        // presses nothing new until it has been lifted.
        if (IsHidden(pointer.pressed) || IsHidden(pointer.dragged)) Release(pointer, false);
        pointer.event.delta = position - std::exchange(pointer.event.position, position);
        // Comes before the release, so that movement in the last frame still reaches the dragged
        // object before its drag ends.
        if (pointer.event.delta != Vector2()) Move(pointer);
        if (!isDown) Release(pointer, true);
    } else if (isDown) {
        pointer.event = {.position = position, .pressPosition = position};
        Press(pointer);
    }
    pointer.isDown = isDown;
}

void PointerRouter::Hover(Vector2 position, float wheelNotches) {
    const Ref<SceneObject> hit = Use<CanvasSystem>().HitTest(position);
    hovered = hit ? hit->GetComponentInParents<Selectable>() : nullptr;
    if (wheelNotches != 0) Send(NearestWith<WheelHandler>(hit), &WheelHandler::OnWheel, wheelNotches);
}

void PointerRouter::Select(Ref<Selectable> control) {
    // The new selection is stored before either control is told. If the former control selects
    // something else in response, the test below fails and this control is not shown as selected.
    const Ref<Selectable> former = std::exchange(selected, control);
    if (former == control) return;
    if (former) Guarded(former.Get(), [&] { former->ShowSelected(false); });
    if (control && control == selected) control->ShowSelected(true);
}

Ref<SceneObject> PointerRouter::PressTargetAt(Vector2 point) {
    return NearestWith<PressHandler>(Use<CanvasSystem>().HitTest(point));
}

void PointerRouter::Press(Pointer& pointer) {
    const Ref<SceneObject> hit = Use<CanvasSystem>().HitTest(pointer.event.position);
    const Ref<SceneObject> pressed = NearestWith<PressHandler>(hit);
    const Ref<SceneObject> dragged = NearestWith<DragHandler>(hit);
    // A press anywhere else ends typing, even on empty space or on an object that another pointer
    // holds.
    if (selected && selected->TakesTyping() && pressed.Get() != &selected->Owner()) Select(nullptr);
    // A second finger on a held object gets nothing, not even a drag of the view around it.
    if (IsHeld(pressed)) return;

    // If another finger already drags the view, this one can still press a control inside it.
    if (!IsHeld(dragged)) pointer.dragged = dragged;
    pointer.pressed = pressed;
    Send(pressed, &PressHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Move(Pointer& pointer) {
    if (!pointer.dragged) return;
    if (!pointer.isDragging) {
        // The slip only matters when two objects compete. An object that is both pressed and
        // dragged, or dragged with nothing pressed, starts its drag at the first movement.
        if (pointer.pressed && pointer.pressed != pointer.dragged) {
            if (!HasSlipped(*pointer.pressed, pointer.event)) return;
            // Sends the up and clears the pressed object, so the later release makes no click.
            LetGoOfPressed(pointer);
        }
        pointer.isDragging = true;
        // The drag begins where the finger first touched, not where it had slipped to.
        const Vector2 start = pointer.event.pressPosition;
        Send(pointer.dragged, &DragHandler::OnBeginDrag, {.position = start, .pressPosition = start});
    }
    Send(pointer.dragged, &DragHandler::OnDrag, pointer.event);
}

void PointerRouter::Release(Pointer& pointer, bool mayClick) {
    const Ref<SceneObject> pressed = pointer.pressed;
    // Decided before the up is sent, because that clears the pressed object and its handlers may
    // hide or move things. An object that was both pressed and dragged still gets its click if the
    // pointer ends over it.
    const bool isClick = mayClick && pressed && PressTargetAt(pointer.event.position) == pressed;
    LetGoOfPressed(pointer);
    if (isClick) Send(pressed, &PressHandler::OnPointerClick, pointer.event);

    const Ref<SceneObject> dragged = std::exchange(pointer.dragged, nullptr);
    // Both drag fields are cleared before the handlers run, so the pointer no longer holds the
    // object when they are called.
    if (std::exchange(pointer.isDragging, false)) Send(dragged, &DragHandler::OnEndDrag, pointer.event);
}

void PointerRouter::LetGoOfPressed(Pointer& pointer) {
    // Cleared first, so one press gets one up. With nothing pressed, nothing is sent.
    Send(std::exchange(pointer.pressed, nullptr), &PressHandler::OnPointerUp, pointer.event);
}

bool PointerRouter::IsHeld(const Ref<SceneObject>& object) const {
    // Null counts as free, so a press on empty space is never turned away. Pressed and dragged
    // objects both count as held.
    return object && std::ranges::any_of(pointers, [&](const Pointer& pointer) {
               return pointer.pressed == object || pointer.dragged == object;
           });
}

}
