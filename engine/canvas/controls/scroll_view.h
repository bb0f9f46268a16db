#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

/// Lets drags and the mouse wheel move a content rect behind its parent, the viewport, which usually has a mask.
/// Content that is smaller than the viewport rests where its pivot says.
class ScrollView final : public Component, public DragHandler, public WheelHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    Ref<RectTransform> Content() const { return content; }

    /// 0 shows the content's bottom, 1 its top.
    float VerticalPosition() const;
    void SetVerticalPosition(float position);

private:
    void OnBeginDrag(const PointerEvent&) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { isDragged = false; }
    void OnWheel(float notches) override;
    void OnAfterFrame(float dt) override;

    RectTransform& Viewport() const;
    /// How much larger the content is than the viewport.
    Vector2 Excess() const;
    /// How much of the content lies to the left of the viewport, and below it.
    Vector2 Hidden() const;
    void Shift(Vector2 by);
    void ShowBar() const;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    Ref<RectTransform> verticalBar;  ///< Spans the share of its parent's height that is in view; hidden if that is all.

    bool isDragged = false;
    Vector2 draggedThisFrame;
    Vector2 velocity;  ///< Units a second.
};

}
