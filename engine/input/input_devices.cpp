/*
 * Collects input in a queue and applies it at the start of a frame. The feed methods only append
 * events. OnFrameStart clears the last frame's motion, applies the events in order and raises
 * `changed`, which makes the action assets update. An event that would hide an earlier one of the
 * same frame waits in the queue with all that follow it, so a quick tap is still seen as a press
 * and then a release. Control values are written through Set, whose change index orders them
 * across all controls.
 */
#include "engine/input/input_devices.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

// Made on first use and kept by the current world, so a world must exist before this is called.
InputDevices& Devices() {
    return Use<InputDevices>();
}

InputDevices::InputDevices()
    : relativeControls{&controls.Get("<Mouse>/delta"), &controls.Get("<Mouse>/scroll")},
      pointerPosition(controls.Get("<Mouse>/position")) {
    for (int slot = 0; slot < TouchSlotCount; ++slot) {
        const auto get = [&](const char* name) {
            return &controls.Get(fmt::format("<Touchscreen>/touch{}/{}", slot, name));
        };
        touchControls[slot] = {get("position"), get("delta"), get("press")};
    }
}

// Callers get controls as const so that only this class changes them; every one of them is its own.
void InputDevices::Feed(const Control& control, Vector3 value) {
    if (IsFinite(value)) queue.push_back({const_cast<Control*>(&control), value});
}

void InputDevices::FeedOnScreen(const Control& control, Vector3 value) {
    if (IsFinite(value)) queue.push_back({const_cast<Control*>(&control), value, true});
}

void InputDevices::FeedTouch(int slot, Vector2 position) {
    // The z of a touch event tells whether the finger is down: 1 here, 0 for the end. A touch at
    // (0, 0) is thus distinct from a lift.
    QueueTouch(slot, {position, 1});
}

void InputDevices::FeedTouchEnd(int slot) {
    QueueTouch(slot, {});
}

void InputDevices::QueueTouch(int slot, Vector3 value) {
    if (slot < 0 || slot >= TouchSlotCount) throw ArgumentError(fmt::format("There is no touch slot {}.", slot));
    if (IsFinite(value)) queue.push_back({.value = value, .touchSlot = slot});
}

void InputDevices::ReleaseAll() {
    for (Control& control : controls) {
        // A zero position would be a place and not a release, and touches must end through their
        // phases. The releases are queued like other input, so they take effect when a frame
        // applies them.
        if (control.device == Device::Touchscreen || control.path.ends_with("/position")) continue;
        Feed(control, {});
        FeedOnScreen(control, {});
    }
    for (int slot = 0; slot < TouchSlotCount; ++slot) FeedTouchEnd(slot);
}

bool InputDevices::WasPressed(const Control& control) const {
    // `flipFrame` is stamped by releases as well, so the control must also be down now.
    return control.IsPressed() && control.flipFrame == Time().FrameCount();
}

void InputDevices::SetTyping(bool value) {
    // No control changes here, yet keyboard sources start or stop counting, so the actions have to
    // look again.
    if (std::exchange(isTyping, value) != value) MarkChanged();
}

bool InputDevices::IsPointerCaptured() const {
    return std::ranges::any_of(
        captureButtons, [](const CaptureButton& entry) { return !entry.owner.IsStale() && entry.button->IsPressed(); });
}

void InputDevices::RemoveCaptureButton(const Object& owner, const Control& button) {
    const auto found = std::ranges::find_if(captureButtons, [&](const CaptureButton& entry) {
        return entry.owner == owner.Id() && entry.button == &button;
    });
    // Removes a single entry, so a button entered twice for one owner keeps the other.
    if (found != captureButtons.end()) captureButtons.erase(found);
}

// With motions of 2 at change 7 and 3 at change 9, a button pressed at change 8 gives 2, which
// InputAction::Read subtracts from the total of 5. A control without recorded motions gives zero.
Vector3 InputDevices::MotionUpTo(const Control& delta, std::uint64_t change) const {
    Vector3 sum;
    for (const Motion& motion : motions) {
        if (motion.delta == &delta && motion.change <= change) sum += motion.value;
    }
    return sum;
}

void InputDevices::SetAccelerometerEnabled(bool value) {
    isAccelerometerEnabled = value;
    Control& acceleration = controls.Get("<Accelerometer>/acceleration");
    // Apply ignores the accelerometer's events from now on, so its last reading would otherwise
    // stay.
    if (!value) Set(acceleration, acceleration.real, {});
}

void InputDevices::OnFrameStart() {
    EndLastFrame();

    // By index and by copy: those who hear of a change may feed more.
    std::size_t applied = 0;
    // The count is fixed up front, so events fed by listeners wait for the next frame.
    for (const std::size_t count = queue.size(); applied < count; ++applied) {
        const Event event = queue[applied];
        if (!Apply(event)) break;
        // Keys are told one by one, so that listeners see the state after each key event and not
        // just the last one.
        if (event.control && event.control->device == Device::Keyboard) TellOfChanges();
    }
    queue.erase(queue.begin(), queue.begin() + applied);
    TellOfChanges();
}

void InputDevices::TellOfChanges() {
    // Cleared before raising, so that a change made by a listener is not lost.
    if (std::exchange(hasChanges, false)) changed.Raise();
}

void InputDevices::EndLastFrame() {
    typedText.swap(comingText);
    comingText.clear();
    for (Control* control : relativeControls) Set(*control, control->real, {});
    motions.clear();
    for (int slot = 0; slot < TouchSlotCount; ++slot) {
        Touch& touch = touches[slot];
        // Moves the phases on before new events are applied, which lets through a touch event that
        // had to wait in the last frame.
        touch.phase = touch.IsDown() ? TouchPhase::Stationary : TouchPhase::None;
        touch.delta = {};
        Set(*touchControls[slot].delta, touchControls[slot].delta->real, {});
    }
}

bool InputDevices::Apply(const Event& event) {
    if (event.touchSlot >= 0) return ApplyTouch(event.touchSlot, event.value, event.value.z != 0);

    Control& control = *event.control;
    Vector3& side = event.isOnScreen ? control.onScreen : control.real;
    // The position is dropped while the pointer is captured; true marks the event as used up.
    if (&control == &pointerPosition && IsPointerCaptured()) return true;
    if (std::ranges::count(relativeControls, &control) > 0) {
        // Relative values add up within a frame. The motion is recorded after Set, because it
        // needs the new change index.
        Set(control, side, side + event.value);
        if (!event.isOnScreen) motions.push_back({&control, control.changeIndex, event.value});
    } else if (control.device != Device::Accelerometer || isAccelerometerEnabled) {
        // True for 0 to 1 and for 1 to 0, whose sum is 1 either way. The second test rules out
        // analog steps such as 0.4 to 0.6. A second flip in the same frame is put off to the next.
        const bool isButtonFlip = side + event.value == Vector3(1, 0, 0) && (side == Vector3() || side.x == 1);
        if (isButtonFlip && std::exchange(control.flipFrame, Time().FrameCount()) == Time().FrameCount()) return false;
        Set(control, side, event.value);
    }
    return true;
}

bool InputDevices::ApplyTouch(int slot, Vector2 position, bool isDown) {
    Touch& touch = touches[slot];
    // A lift without a finger down is used up silently; ReleaseAll sends one for every slot.
    if (!isDown && !touch.IsDown()) return true;
    // A finger is seen where it landed before it moves, and where it last was before it lifts.
    if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended) return false;
    if (touch.phase == TouchPhase::Moved && !isDown) return false;

    if (!isDown) {
        touch.phase = TouchPhase::Ended;
    } else if (!touch.IsDown()) {
        touch = {TouchPhase::Began, position};
    } else if (position != touch.position) {
        // The delta sums all moves of the frame: from x = 10 to 14 and then 19, it is 4 and then 4
        // + 5 = 9.
        touch = {TouchPhase::Moved, position, touch.delta + position - touch.position};
    }
    const TouchControls& own = touchControls[slot];
    Set(*own.position, own.position->real, {touch.position, 0});
    Set(*own.delta, own.delta->real, {touch.delta, 0});
    Set(*own.press, own.press->real, {isDown ? 1 : 0, 0, 0});
    return true;
}

// `side` must be one of the control's own two values. Writing an equal value is no change, so a
// repeated key-down event wakes no action.
void InputDevices::Set(Control& control, Vector3& side, Vector3 value) {
    if (std::exchange(side, value) == value) return;
    control.changeIndex = ++changeCount;
    hasChanges = true;
}

}
