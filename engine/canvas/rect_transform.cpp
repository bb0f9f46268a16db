/*
 * Turns anchors, pivot, offset and size delta into a local position and a rect, and keeps them in
 * step with the parent. The property setters go through `Set` into `Reposition`, which derives the
 * position, compares the new rect with `lastRect` and hands a change down to the child rects.
 * Layout requests run the other way, flagging this rect and those above it. The size is worked out
 * from the parent on each call, so there is no stored size to refresh.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace engine {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Base<Transform>()
        .Field("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("size", &RectTransform::Size)
        .Property("screenBounds", &RectTransform::ScreenBounds);
}

RectTransform* RectTransform::Find(const SceneObject& object) {
    return dynamic_cast<RectTransform*>(&object.GetTransform());
}

RectTransform& RectTransform::Of(const Component& component) {
    RectTransform* rect = Find(component.Owner());
    if (!rect) throw NullReferenceError("\"" + component.Name() + "\" needs a RectTransform.");
    return *rect;
}

Vector2 RectTransform::Size() const {
    // Equal anchors take no share of the parent, so the walk up is skipped. With a parent 800
    // wide, anchors at 0.25 and 0.75 and a delta of -20, the width is 400 - 20 = 380.
    const RectTransform* parent = anchorMin == anchorMax ? nullptr : ParentRect();
    return parent ? sizeDelta + parent->Size() * (anchorMax - anchorMin) : sizeDelta;
}

void RectTransform::SetSize(int axis, float size) {
    const RectTransform* parent = ParentRect();
    Vector2 delta = sizeDelta;
    // Solves `Size()` for the delta: to be 700 wide in a parent of 800 with anchors 0 and 1, the
    // delta becomes -100.
    delta[axis] = size - (parent ? parent->Size()[axis] * (anchorMax - anchorMin)[axis] : 0);
    SetSizeDelta(delta);
}

void RectTransform::SetSpan(int axis, float inset, float size) {
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0 : 1;
    sizeDelta[axis] = size;
    // Y points up, so the inset from the top counts downwards. Inset 10, size 40 and pivot 0.5 put
    // the pivot at -30 and the top edge at -10.
    anchoredPosition[axis] = axis == 0 ? inset + size * pivot.x : -inset - size * (1 - pivot.y);
    Reposition();
}

Rect RectTransform::GetRect() const {
    const Vector2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ScreenBounds() const {
    const Rect rect = GetRect();
    const Bounds local{Vector3(rect.Center(), 0), Vector3(glm::abs(rect.Size()) / 2.0f, 0)};
    const auto [center, extents] = local.Transformed(WorldMatrix());
    return {center.x - extents.x, center.y - extents.y, 2 * extents.x, 2 * extents.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    // The bounds come first: under a scale of 0 every point converts to the pivot.
    return ScreenBounds().Contains(point) && GetRect().Contains(ScreenPointToLocal(point));
}

void RectTransform::RequestLayout() {
    for (RectTransform* rect = this; rect; rect = rect->ParentRect()) rect->needsLayout = true;
}

void RectTransform::OnEnable() {
    Reposition();
    RequestLayout();
}

void RectTransform::OnLocalPositionSet() {
    // A position set from elsewhere is turned back into an offset. During `Reposition` the offset
    // is the source, so it must stay as it is.
    if (!isRepositioning) anchoredPosition = Vector2(LocalPosition()) - AnchorPoint();
}

void RectTransform::OnHierarchyChanged() {
    Reposition();
    RequestLayout();
}

RectTransform* RectTransform::ParentRect() const {
    const Ref<SceneObject> parent = Owner().Parent();
    return parent ? Find(*parent) : nullptr;
}

Vector2 RectTransform::AnchorPoint() const {
    const RectTransform* parent = ParentRect();
    const Rect space = parent ? parent->GetRect() : Rect{};
    // In the parent's local space. A parent 200 wide with its pivot in the middle starts at -100;
    // anchors 0 and 1 with a pivot of 0.25 here give -50.
    return space.Min() + space.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Set(Vector2& field, Vector2 value) {
    if (!IsFinite(Vector3(value, 0))) return LogError("\"{}\" was given a rect that is not finite.", Name());
    // The field holds the new value before `Reposition` reads it, and setting an equal value costs
    // no work.
    if (std::exchange(field, value) != value) Reposition();
}

void RectTransform::Reposition() {
    isRepositioning = true;
    SetLocalPosition(Vector3(AnchorPoint() + anchoredPosition, LocalPosition().z));
    isRepositioning = false;

    const Rect rect = GetRect();
    // The rect is relative to the pivot, so a mere move leaves it unchanged and the children need
    // nothing. This also ends the recursion at children whose own rect stays the same.
    if (std::exchange(lastRect, rect) == rect) return;
    RequestLayout();
    for (const auto& child : Owner().Children()) {
        if (RectTransform* childRect = Find(*child)) childRect->Reposition();
    }
}

RectTransform& CreateRectObject(std::string name, Ref<SceneObject> parent) {
    return *RectTransform::Find(CreateObject(std::move(name), parent, std::make_unique<RectTransform>()));
}

}
