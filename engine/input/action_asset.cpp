/*
 * Builds action maps from a JSON text and switches them on and off. The constructor reads the
 * actions of a map before its bindings, because each binding finds its action by name, and turns
 * every path into pointers to controls. An unknown name throws, so a faulty text never yields an
 * asset. Once built, the asset listens to the devices' `changed` signal and passes it on to the
 * actions of enabled maps. Enabling a map also registers the buttons that capture the pointer, and
 * disabling it takes them back.
 */
#include "engine/input/action_asset.h"

#include <map>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/number_text.h"
#include "engine/input/input_devices.h"

namespace engine {
namespace {

using nlohmann::json;

const std::map<std::string, ActionType, std::less<>> ActionTypes{
    {"Button", ActionType::Button}, {"Value", ActionType::Value}, {"PassThrough", ActionType::PassThrough}};

/// "WhileHeld" passes on what its "value" does from the moment that one of its "button"s goes down, for as long as one
/// is held. With the mouse's delta for its value, its buttons capture the pointer while its action is enabled.
const std::set<std::string, std::less<>> Composites{"2DVector", "1DAxis", "WhileHeld"};

/// The parts of composites, and the directions of sticks.
const std::map<std::string, Vector3, std::less<>> Directions{{"up", {0, 1, 0}},        {"down", {0, -1, 0}},
                                                             {"left", {-1, 0, 0}},     {"right", {1, 0, 0}},
                                                             {"negative", {-1, 0, 0}}, {"positive", {1, 0, 0}}};

// Returns a copy of the mapped value. `what` only words the error. The maps use `std::less<>`, so
// a string_view can be looked up without building a string.
template <class Map>
auto LookUp(const Map& map, std::string_view name, std::string_view what) {
    const auto found = map.find(name);
    if (found == map.end()) throw ArgumentError(fmt::format("There is no {} \"{}\".", what, name));
    return found->second;
}

// Returns a reference into the list, which must outlive it. Of entries with the same name, the
// first is found.
template <class List>
auto& FindNamed(List& list, std::string_view name, std::string_view what) {
    const auto found = std::ranges::find(list, name, &List::value_type::Name);
    if (found == list.end()) throw ArgumentError(fmt::format("There is no {} \"{}\".", what, name));
    return *found;
}

float ReadScale(std::string_view processors) {
    constexpr std::string_view Start = "Scale(factor=";
    if (processors.empty() || processors == "Scale") return 1;
    if (processors.starts_with(Start) && processors.ends_with(')')) {
        // Takes what lies between the prefix and the closing bracket: "Scale(factor=2.5)" has 17
        // characters and the prefix 13, so 17 - 13 - 1 = 3 characters remain, "2.5". Text that is
        // no number falls through to the error.
        const auto factor = ParseNumber(processors.substr(Start.size(), processors.size() - Start.size() - 1));
        if (factor) return *factor;
    }
    throw ArgumentError(fmt::format("There is no processor \"{}\".", processors));
}

std::vector<BindingSource> ReadSources(std::string_view path, Vector3 partDirection) {
    Vector3 stickDirection;
    const std::size_t slash = path.rfind('/');
    // Splits off a trailing direction: "<Gamepad>/leftStick/up" becomes the control
    // "<Gamepad>/leftStick" with (0, 1, 0), while "<Keyboard>/w" stays whole. Without a slash,
    // npos + 1 wraps to 0 and the whole path is looked up.
    if (const auto found = Directions.find(path.substr(slash + 1)); found != Directions.end()) {
        stickDirection = found->second;
        path = path.substr(0, slash);
    }
    std::vector<BindingSource> sources;
    for (const Control* control : Devices().Controls().Match(path)) {
        sources.push_back({control, stickDirection, partDirection});
    }
    return sources;
}

// Relies on the order of the entries: a composite opens a binding without sources, and the parts
// that follow for the same action add theirs to the last binding.
void ReadBinding(const json& entry, std::vector<Binding>& bindings) {
    const std::string path = entry.at("path");
    const float scale = ReadScale(entry.value("processors", ""));
    if (entry.value("isComposite", false)) {
        if (!Composites.contains(path)) throw ArgumentError("There is no composite \"" + path + "\".");
        bindings.push_back({.scale = scale});
    } else if (entry.value("isPartOfComposite", false)) {
        if (bindings.empty()) throw ArgumentError("The part \"" + path + "\" follows no composite.");
        const std::string part = entry.at("name");
        Binding& composite = bindings.back();
        if (part == "button") {
            for (const BindingSource& source : ReadSources(path, {})) composite.heldButtons.push_back(source.control);
        } else {
            // A "value" part gets no direction, so that its control's value passes through whole
            // instead of being reduced to a length.
            const Vector3 direction = part == "value" ? Vector3() : LookUp(Directions, part, "part");
            std::ranges::copy(ReadSources(path, direction), std::back_inserter(composite.sources));
        }
    } else {
        // Each matched control gets a binding of its own, so "<Keyboard>/shift" gives two. Put
        // into one binding, they would count as a composite in InputAction::Read, which caps the
        // value at length 1.
        for (const BindingSource& source : ReadSources(path, {})) bindings.push_back({{source}, scale});
    }
}

}

InputAction& ActionMap::FindAction(std::string_view actionName) {
    return FindNamed(actions, actionName, "action");
}

void ActionMap::Enable() {
    // A second call does nothing, so each capture button is registered once per enabling and
    // Disable removes just as many.
    if (std::exchange(isEnabled, true)) return;
    for (InputAction& action : actions) {
        action.Begin();
        for (const Control* button : action.CaptureButtons()) Devices().AddCaptureButton(*asset, *button);
    }
}

void ActionMap::Disable() {
    if (!std::exchange(isEnabled, false)) return;
    for (InputAction& action : actions) {
        action.Cancel();
        for (const Control* button : action.CaptureButtons()) Devices().RemoveCaptureButton(*asset, *button);
    }
}

ActionAsset::ActionAsset(std::string_view text) {
    const json document = json::parse(text);
    name = document.at("name");
    for (const json& mapEntry : document.at("maps")) {
        // The maps and their actions sit in deques, so references to them stay valid while more
        // are appended.
        ActionMap& map = maps.emplace_back();
        map.name = mapEntry.at("name");
        map.asset = this;
        for (const json& entry : mapEntry.at("actions")) {
            map.actions.emplace_back(entry.at("name"), LookUp(ActionTypes, entry.at("type").get<std::string>(), "type"),
                                     entry.value("initialStateCheck", false));
        }
        for (const json& entry : mapEntry.at("bindings")) {
            ReadBinding(entry, map.FindAction(entry.at("action").get<std::string>()).bindings);
        }
    }
    // Comes last, so that a text that throws leaves no listener behind.
    Devices().changed.Add({this, &ActionAsset::Update});
}

ActionMap& ActionAsset::FindMap(std::string_view mapName) {
    return FindNamed(maps, mapName, "action map");
}

void ActionAsset::Enable() {
    for (ActionMap& map : maps) map.Enable();
}

void ActionAsset::Disable() {
    for (ActionMap& map : maps) map.Disable();
}

void ActionAsset::Update() {
    for (ActionMap& map : maps) {
        for (InputAction& action : map.actions) {
            // Tested again for each action, because a listener of the one before may have disabled
            // the map.
            if (map.isEnabled) action.Update();
        }
    }
}

}
