#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/input/input_action.h"

namespace engine {

/// Actions that are switched on and off together.
class ActionMap {
public:
    const std::string& Name() const { return name; }
    /// Throws `ArgumentError` if the map has no such action.
    InputAction& FindAction(std::string_view actionName);
    std::deque<InputAction>& Actions() { return actions; }

    bool IsEnabled() const { return isEnabled; }
    void Enable();
    /// Cancels the actions that are under way.
    void Disable();

private:
    friend class ActionAsset;

    std::string name;
    std::deque<InputAction> actions;
    const Object* asset = nullptr;  ///< Its owner, on whose behalf buttons capture the pointer.
    bool isEnabled = false;
};

/// The action maps of one JSON text. Its enabled actions notify at the start of each frame.
class ActionAsset final : public Object {
public:
    /// Throws if the text is malformed, or names a control, composite or processor that is not there.
    explicit ActionAsset(std::string_view json);

    const std::string& Name() const override { return name; }
    /// Throws `ArgumentError` if there is no such map.
    ActionMap& FindMap(std::string_view mapName);
    std::deque<ActionMap>& Maps() { return maps; }

    void Enable();
    void Disable();

private:
    void Update();

    std::string name;
    std::deque<ActionMap> maps;
};

}
