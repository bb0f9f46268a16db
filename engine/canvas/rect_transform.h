#pragma once

#include "engine/core/transform.h"

namespace engine {

/// A rectangle placed against its parent's. Under a canvas, world space is screen pixels from the bottom left.
///
/// The anchors are two points of the parent's rect, as shares of its size. The rect is as large as the space between
/// them plus `sizeDelta`, and its pivot lies `anchoredPosition` away from the matching point of that space.
class RectTransform final : public Transform {
public:
    static void Describe(TypeBuilder<RectTransform>& type);

    /// Null if the object has a plain transform.
    static RectTransform* Find(const SceneObject& object);
    /// Throws `NullReferenceError` if the component's object has a plain transform.
    static RectTransform& Of(const Component& component);

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(Vector2 value) { Set(anchorMin, value); }
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(Vector2 value) { Set(anchorMax, value); }
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value) { Set(pivot, value); }
    Vector2 AnchoredPosition() const { return anchoredPosition; }
    void SetAnchoredPosition(Vector2 value) { Set(anchoredPosition, value); }
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value) { Set(sizeDelta, value); }

    /// Inside a layout group it settles at the end of the frame, or at `CanvasSystem::UpdateLayout`.
    Vector2 Size() const;
    /// Sets the width (axis 0) or the height (1), and leaves the anchors.
    void SetSize(int axis, float size);
    /// Anchors that axis to the parent's left or top edge, and covers `size` from `inset` on.
    void SetSpan(int axis, float inset, float size);

    /// In local space, whose origin is the pivot.
    Rect GetRect() const;
    /// The smallest upright rect on the screen that holds this one.
    Rect ScreenBounds() const;
    Vector2 ScreenPointToLocal(Vector2 point) const { return PointToLocal(Vector3(point, 0)); }
    bool ContainsScreenPoint(Vector2 point) const;

    /// Has the layout of this object and of those above it redone at the end of the frame.
    void RequestLayout();

private:
    friend class LayoutPass;

    int ExecutionOrder() const override { return -1000; }
    void OnEnable() override;
    void OnDisable() override { RequestLayout(); }
    void OnLocalPositionSet() override;
    void OnHierarchyChanged() override;

    RectTransform* ParentRect() const;
    Vector2 AnchorPoint() const;
    void Set(Vector2& field, Vector2 value);
    /// Derives the local position, and passes a changed rect on to the children.
    void Reposition();

    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector2 pivot{0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta;

    Rect lastRect;
    bool needsLayout = true;
    bool isRepositioning = false;
};

/// A new, active UI object in the middle of its parent.
RectTransform& CreateRectObject(std::string name, Ref<SceneObject> parent);

}
