/*
 * Creates the table of controls and resolves binding paths to them. The constructor hands each
 * device's prefix and names to Add, which appends one control per name to a deque, so pointers
 * given out stay valid as it grows. Match expands a path to one or more controls and leaves each
 * lookup to Get, which throws when there is no such control.
 */
#include "engine/input/control.h"

#include <map>

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace engine {
namespace {

/// Keys are named for what a US layout has at their position.
constexpr std::string_view Keys =
    "a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9 space enter escape tab backspace delete "
    "home end upArrow downArrow leftArrow rightArrow shift rightShift ctrl rightCtrl numpadEnter";

// Members are looked up with Get and not expanded again, which is why "<Keyboard>/shift" can list
// itself, and must do so to be included.
const std::map<std::string_view, std::vector<std::string_view>> Aliases{
    {"<Keyboard>/shift", {"<Keyboard>/shift", "<Keyboard>/rightShift"}},
    {"<Keyboard>/ctrl", {"<Keyboard>/ctrl", "<Keyboard>/rightCtrl"}},
    {"<Joystick>/{Hatswitch}", {"<Joystick>/hat"}},
    {"*/{Submit}", {"<Keyboard>/enter", "<Keyboard>/numpadEnter", "<Gamepad>/buttonSouth", "<Joystick>/trigger"}},
    {"*/{Cancel}", {"<Keyboard>/escape", "<Gamepad>/buttonEast"}},
};

}

ControlTable::ControlTable() {
    Add(Device::Keyboard, "<Keyboard>/", Keys);
    Add(Device::Mouse, "<Mouse>/", "position delta scroll leftButton middleButton rightButton");
    Add(Device::Pen, "<Pen>/", "position tip");
    Add(Device::Gamepad, "<Gamepad>/", "leftStick rightStick dpad buttonSouth buttonEast");
    Add(Device::Joystick, "<Joystick>/", "stick hat trigger");
    Add(Device::Accelerometer, "<Accelerometer>/", "acceleration");
    Add(Device::TrackedController, "<XRController>/", "trigger devicePosition deviceRotation");
    for (int slot = 0; slot < TouchSlotCount; ++slot) {
        Add(Device::Touchscreen, fmt::format("<Touchscreen>/touch{}/", slot), "position delta press");
    }
}

void ControlTable::Add(Device device, std::string_view prefix, std::string_view names) {
    while (!names.empty()) {
        // The last name has no space after it: find then returns npos, and substr takes all that
        // is left.
        const std::string_view name = names.substr(0, names.find(' '));
        controls.emplace_back(device, std::string(prefix).append(name));
        // The minimum keeps the last step within the text: with "tip" left, it removes 3
        // characters and not 4, which ends the loop.
        names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
}

Control& ControlTable::Get(std::string_view path) {
    const auto found = std::ranges::find(controls, path, &Control::Path);
    if (found == controls.end()) throw ArgumentError(fmt::format("There is no control \"{}\".", path));
    return *found;
}

std::vector<const Control*> ControlTable::Match(std::string_view path) {
    std::vector<const Control*> matches;
    if (const auto alias = Aliases.find(path); alias != Aliases.end()) {
        for (const std::string_view member : alias->second) matches.push_back(&Get(member));
    } else if (const std::size_t star = path.find('*'); star != std::string_view::npos) {
        for (int slot = 0; slot < TouchSlotCount; ++slot) {
            matches.push_back(&Get(fmt::format("{}{}{}", path.substr(0, star), slot, path.substr(star + 1))));
        }
    } else {
        matches.push_back(&Get(path));
    }
    return matches;
}

}
