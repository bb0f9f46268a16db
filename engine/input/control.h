#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Device { Keyboard, Mouse, Pen, Gamepad, Joystick, Touchscreen, Accelerometer, TrackedController };

/// How far a control must be moved to count as pressed.
constexpr float PressPoint = 0.5f;
constexpr int TouchSlotCount = 10;

/// One key, button, stick or axis. A button's value is its x.
class Control {
public:
    Control(Device owner, std::string fullPath) : device(owner), path(std::move(fullPath)) {}

    Device GetDevice() const { return device; }
    /// "<Keyboard>/w"
    const std::string& Path() const { return path; }

    /// The stronger of the real control and its twin on the virtual device.
    Vector3 Value() const { return SquaredLength(onScreen) > SquaredLength(real) ? onScreen : real; }
    bool IsPressed() const { return glm::length(Value()) >= PressPoint; }

private:
    friend class InputAction;
    friend class InputDevices;

    Device device;
    std::string path;
    Vector3 real;
    Vector3 onScreen;
    std::uint64_t changeIndex = 0;  ///< Orders the latest changes of all controls.
    std::uint64_t flipFrame = 0;    ///< When it was last pressed or released.
};

/// Every control of every device.
class ControlTable {
public:
    ControlTable();

    /// Throws `ArgumentError` for a path that names no control.
    Control& Get(std::string_view path);
    /// All the controls that a binding's path stands for: "<Keyboard>/shift" is either shift key, "touch*" is every
    /// slot, and "{Submit}" is every control with that use. Throws `ArgumentError` if there is none.
    std::vector<const Control*> Match(std::string_view path);

    auto begin() { return controls.begin(); }
    auto end() { return controls.end(); }

private:
    void Add(Device device, std::string_view prefix, std::string_view names);

    std::deque<Control> controls;
};

}
