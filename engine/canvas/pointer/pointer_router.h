#pragma once

#include <vector>

#include "engine/canvas/controls/selectable.h"

namespace engine {

/// Turns the states of the mouse and the fingers into the events of pointer_handlers.h, and keeps the selection.
class PointerRouter {
public:
    /// Call it for each pointer in each frame.
    void Update(std::size_t pointerIndex, Vector2 position, bool isDown);
    /// The mouse has moved, or its wheel has turned.
    void Hover(Vector2 position, float wheelNotches);

    Ref<Selectable> Hovered() const { return hovered; }
    Ref<Selectable> Selected() const { return selected; }
    void Select(Ref<Selectable> control);

    /// The object that a press at that point would go to.
    static Ref<SceneObject> PressTargetAt(Vector2 point);

private:
    struct Pointer {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isDown = false;
        bool isDragging = false;
    };

    void Press(Pointer& pointer);
    static void Move(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);
    static void LetGoOfPressed(Pointer& pointer);
    bool IsHeld(const Ref<SceneObject>& object) const;

    std::vector<Pointer> pointers;
    Ref<Selectable> hovered;
    Ref<Selectable> selected;
};

}
