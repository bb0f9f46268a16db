#pragma once

#include "engine/core/scene_object.h"

namespace engine {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vector2 position;
    Vector2 delta;  ///< Since this pointer's last event.
    Vector2 pressPosition;
};

// A pointer's events go to the nearest object, at or above the graphic that it hit, with an enabled component of the
// right kind; there they reach every such component. An object is held by one pointer at a time.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every down: on release anywhere, when the object is hidden, or when a drag above it takes over.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, if the pointer was released over the object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

class DragHandler {
public:
    /// With the position of the press. The first `OnDrag` follows at once.
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In each frame in which the pointer has moved.
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    /// Positive is away from the user.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

}
