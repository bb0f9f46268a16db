#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/canvas/rect_transform.h"
#include "ui/elements/base_ui_element.h"

namespace ui {

/// The part of a component that moves a rect with the pointer, at the offset at which it was grabbed.
class RectDragger : public engine::DragHandler {
public:
    /// Brings the component's own object to the front at each move.
    bool SetAsLastSibling() const { return setAsLastSibling; }
    void SetSetAsLastSibling(bool value) { setAsLastSibling = value; }
    /// Moves in place of the own rect: a window, say, that is dragged by its title bar.
    engine::Ref<engine::RectTransform> OverrideRectTransform() const { return overrideRectTransform; }
    void SetOverrideRectTransform(engine::Ref<engine::RectTransform> value) { overrideRectTransform = value; }

protected:
    ~RectDragger() = default;

    template <class T>
    static void DescribeDragging(engine::TypeBuilder<T>& type);

    /// Finds the own rect and the canvas; false if there is no canvas.
    bool Attach(const engine::Component& self);
    /// Both are false if there is no target or no canvas.
    bool Grab(const engine::PointerEvent& event);
    bool Follow(const engine::PointerEvent& event, engine::SceneObject& owner) const;

    bool setAsLastSibling = false;
    engine::Ref<engine::RectTransform> overrideRectTransform;
    engine::Ref<engine::RectTransform> rectTransform;

private:
    /// Logs an error if there is none.
    virtual engine::Ref<engine::RectTransform> Target() const = 0;

    engine::Vector2 PointInCanvas(const engine::PointerEvent& event) const;

    engine::Ref<engine::Canvas> parentCanvas;
    engine::Vector2 pointerOffset;
};

}

namespace Tolmark::Tools {

class DraggableUIElement final : public BaseUIElement, public ui::RectDragger {
public:
    static void Describe(engine::TypeBuilder<DraggableUIElement>& type);

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent&) override { OnDragFinished.Raise(); }

    engine::Signal<> OnDragStarted;
    engine::Signal<> OnDragging;  ///< After each move.
    engine::Signal<> OnDragFinished;

private:
    void OnCreate() override;
    engine::Ref<engine::RectTransform> Target() const override;
};

}

namespace Logic::Global {

/// The same dragging for an object that is no element of the toolkit, and without the signals.
class DraggableUI final : public engine::Component, public ui::RectDragger {
public:
    static void Describe(engine::TypeBuilder<DraggableUI>& type);

    void OnBeginDrag(const engine::PointerEvent& event) override { Grab(event); }
    void OnDrag(const engine::PointerEvent& event) override { Follow(event, Owner()); }

private:
    void OnCreate() override;
    engine::Ref<engine::RectTransform> Target() const override;
};

}
