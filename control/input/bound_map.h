#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "control/input/action_callbacks.h"
#include "engine/input/action_asset.h"

namespace Logic::Input {

/// An action map with its receivers, and the method of the `Receiver` interface that hears each action.
template <class Receiver>
class BoundMap {
public:
    using Method = void (Receiver::*)(const CallbackContext&);

    /// Throws if the map or one of the actions is missing. An action without a method is only looked for.
    BoundMap(engine::ActionAsset& asset, std::string_view name,
             std::initializer_list<std::pair<std::string_view, Method>> methods)
        : map(asset.FindMap(name)) {
        for (const auto& [action, method] : methods) slots.push_back({&map.FindAction(action), method});
    }

    engine::ActionMap& Map() const { return map; }

    void AddCallbacks(Receiver* receiver) {
        if (!receiver || std::ranges::count(receivers, receiver) > 0) return;
        receivers.push_back(receiver);
        ForEachNotification([&](auto& signal, Method method) { signal.Add({receiver, method}); });
    }

    void RemoveCallbacks(Receiver* receiver) {
        if (std::erase(receivers, receiver) == 0) return;
        ForEachNotification([&](auto& signal, Method method) { signal.Remove({receiver, method}); });
    }

    void SetCallbacks(Receiver* receiver) {
        while (!receivers.empty()) RemoveCallbacks(receivers.front());
        AddCallbacks(receiver);
    }

private:
    template <class Function>
    void ForEachNotification(Function function) {
        for (const auto& [action, method] : slots) {
            for (auto* signal : {&action->started, &action->performed, &action->canceled}) function(*signal, method);
        }
    }

    engine::ActionMap& map;
    std::vector<std::pair<engine::InputAction*, Method>> slots;
    std::vector<Receiver*> receivers;
};

}
