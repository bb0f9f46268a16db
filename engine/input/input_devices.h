#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/system.h"
#include "engine/input/control.h"

namespace engine {

enum class TouchPhase { None, Began, Moved, Stationary, Ended };

/// Positions and deltas are screen pixels, with the origin at the bottom left.
struct Touch {
    bool IsDown() const { return phase != TouchPhase::None && phase != TouchPhase::Ended; }

    TouchPhase phase = TouchPhase::None;
    Vector2 position;
    Vector2 delta;
};

/// The state of every device. What is fed takes effect at the start of the next frame, in order. A button or a finger
/// goes down or up at most once a frame, and what follows waits, so that even the shortest tap can be seen.
class InputDevices final : public System {
public:
    static constexpr int SystemOrder = -1000;

    InputDevices();

    /// The control of that path, "<Mouse>/leftButton"; good for the whole run. Throws `ArgumentError` if there is none.
    const Control& GetControl(std::string_view path) { return controls.Get(path); }
    ControlTable& Controls() { return controls; }

    /// For the real devices. The mouse's delta and scroll add up within a frame, and are zero again in the next.
    void Feed(const Control& control, Vector3 value);
    void FeedButton(const Control& control, bool isDown) { Feed(control, {isDown ? 1 : 0, 0, 0}); }
    /// For on-screen sticks and buttons: moves the control's twin on the virtual device.
    void FeedOnScreen(const Control& control, Vector3 value);
    /// Puts a finger down, or moves it. Throws `ArgumentError` for a slot that is not there.
    void FeedTouch(int slot, Vector2 position);
    void FeedTouchEnd(int slot);
    void FeedText(std::string_view utf8) { comingText += utf8; }
    /// Lets go of everything, as when the window loses the focus.
    void ReleaseAll();

    /// Whether the control went down in this frame.
    bool WasPressed(const Control& control) const;
    const std::array<Touch, TouchSlotCount>& Touches() const { return touches; }
    /// What was typed in this frame.
    const std::string& TypedText() const { return typedText; }

    /// While a text is being edited, the keyboard does not drive actions.
    bool IsTyping() const { return isTyping; }
    void SetTyping(bool value);

    /// While a button that looks around is held, the mouse's pointer is captured: the system hides it and reports
    /// motion past the window's edges, and its position stays where the button went down. The owner adds a button as
    /// often as it removes it, and once the owner is gone its buttons capture nothing.
    bool IsPointerCaptured() const;
    void AddCaptureButton(const Object& owner, const Control& button) {
        captureButtons.push_back({owner.Id(), &button});
    }
    void RemoveCaptureButton(const Object& owner, const Control& button);

    /// What a delta gathered in this frame up to and including that change; zero for any other control.
    Vector3 MotionUpTo(const Control& delta, std::uint64_t change) const;

    /// The accelerometer reads in g, and reports nothing until it is enabled.
    bool IsAccelerometerEnabled() const { return isAccelerometerEnabled; }
    void SetAccelerometerEnabled(bool value);

    /// Raised at the start of a frame in which something has changed, and after each key, so that keys act in order.
    Signal<> changed;
    /// Has `changed` raised in the next frame in any case.
    void MarkChanged() { hasChanges = true; }

private:
    struct Event {
        Control* control;
        Vector3 value;
        bool isOnScreen = false;
        int touchSlot = -1;  ///< For a touch, the value is the position, and z is 1 while the finger is down.
    };

    struct TouchControls {
        Control *position, *delta, *press;
    };

    struct CaptureButton {
        ObjectId owner;
        const Control* button;
    };

    /// A part of a delta, in the order of arrival.
    struct Motion {
        const Control* delta;
        std::uint64_t change;
        Vector3 value;
    };

    int Order() const override { return SystemOrder; }
    void OnFrameStart() override;

    void EndLastFrame();
    void TellOfChanges();
    /// False if the event has to wait for the next frame.
    bool Apply(const Event& event);
    bool ApplyTouch(int slot, Vector2 position, bool isDown);
    void Set(Control& control, Vector3& side, Vector3 value);
    void QueueTouch(int slot, Vector3 value);

    ControlTable controls;
    std::array<Control*, 2> relativeControls;
    const Control& pointerPosition;
    std::vector<CaptureButton> captureButtons;
    std::vector<Motion> motions;  ///< Of this frame.
    std::array<TouchControls, TouchSlotCount> touchControls{};
    std::array<Touch, TouchSlotCount> touches;
    std::vector<Event> queue;
    std::string comingText;
    std::string typedText;
    std::uint64_t changeCount = 0;
    bool hasChanges = false;
    bool isTyping = false;
    bool isAccelerometerEnabled = false;
};

/// The devices of the running world.
InputDevices& Devices();

}
