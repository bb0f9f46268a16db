/*
 * Moves a rect with the pointer for two components that share RectDragger. Attach runs at creation
 * to find the canvas, Grab stores the distance between rect and pointer when a drag begins, and
 * Follow adds it back at each move. The components differ in how they choose the target and in
 * whether they raise signals.
 */
#include "ui/elements/draggables.h"

#include <limits>

#include "engine/core/type_builder.h"

namespace ui {

// Defined here rather than in the header, which is enough because both of its callers are in this
// file.
template <class T>
void RectDragger::DescribeDragging(engine::TypeBuilder<T>& type) {
    using Self = RectDragger;
    type.Field("setAsLastSibling", &Self::setAsLastSibling, &Self::SetSetAsLastSibling)
        .Field("overrideRectTransform", &Self::overrideRectTransform, &Self::SetOverrideRectTransform)
        .State("pointerOffset", &Self::pointerOffset);
}

bool RectDragger::Attach(const engine::Component& self) {
    rectTransform = engine::RectTransform::Find(self.Owner());
    parentCanvas = self.Owner().GetComponentInParents<engine::Canvas>();
    return static_cast<bool>(parentCanvas);
}

bool RectDragger::Grab(const engine::PointerEvent& event) {
    const auto target = Target();
    if (!target || !parentCanvas) return false;
    // With the rect at (100, 50) and the pointer at (90, 45) the offset is (10, 5); a pointer at
    // (120, 60) then puts the rect at (130, 65).
    pointerOffset = engine::Vector2(target->LocalPosition()) - PointInCanvas(event);
    return true;
}

bool RectDragger::Follow(const engine::PointerEvent& event, engine::SceneObject& owner) const {
    const auto target = Target();
    if (!target) return false;
    // Raises the dragged component's own object, even when an override is what moves.
    if (setAsLastSibling) owner.SetSiblingIndex(std::numeric_limits<std::size_t>::max());
    if (!parentCanvas) return false;
    // The local depth is reset to 0 at each move.
    target->SetLocalPosition({PointInCanvas(event) + pointerOffset, 0});
    return true;
}

engine::Vector2 RectDragger::PointInCanvas(const engine::PointerEvent& event) const {
    return engine::RectTransform::Of(*parentCanvas).ScreenPointToLocal(event.position);
}

}

namespace Tolmark::Tools {

void DraggableUIElement::Describe(engine::TypeBuilder<DraggableUIElement>& type) {
    DescribeDragging(type.Base<BaseUIElement>());
}

void DraggableUIElement::OnCreate() {
    if (!Attach(*this)) engine::LogError("DraggableUIElement: No Canvas found in parent.");
}

void DraggableUIElement::OnBeginDrag(const engine::PointerEvent& event) {
    // The signal is raised only when the grab succeeds, so a missing target or canvas starts no
    // drag for listeners.
    if (Grab(event)) OnDragStarted.Raise();
}

void DraggableUIElement::OnDrag(const engine::PointerEvent& event) {
    if (Follow(event, Owner())) OnDragging.Raise();
}

engine::Ref<engine::RectTransform> DraggableUIElement::Target() const {
    // The own rect does not stand in for an override that has been destroyed.
    const bool wasOverridden = overrideRectTransform.Id() != engine::ObjectId{};
    const auto& target = wasOverridden ? overrideRectTransform : rectTransform;
    if (!target) {
        engine::LogError(
            "DraggableUIElement: Target RectTransform is null. Please attach this script to a UI element or assign an "
            "override RectTransform.");
    }
    return target;
}

}

namespace Logic::Global {

void DraggableUI::Describe(engine::TypeBuilder<DraggableUI>& type) {
    DescribeDragging(type);
}

void DraggableUI::OnCreate() {
    if (!Attach(*this)) engine::LogError("DraggableUI: No Canvas found in parent.");
}

engine::Ref<engine::RectTransform> DraggableUI::Target() const {
    // Unlike DraggableUIElement, an override that no longer exists falls back to the own rect
    // here.
    const auto& target = overrideRectTransform ? overrideRectTransform : rectTransform;
    if (!target) {
        engine::LogError(
            "DraggableUI: Final RectTransform is null. Please attach this script to a UI element or assign an override "
            "RectTransform.");
    }
    return target;
}

}
