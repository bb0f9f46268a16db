#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/core/type_info.h"

namespace engine {

/// One call that scene data attached to an event.
struct WiredCall {
    Ref<Object> target;
    const MethodInfo* method = nullptr;
    Value constant;  ///< Passed in place of the event's values, if set.
};

/// The part of a `SceneEvent` that is loaded and copied.
class AnySceneEvent {
public:
    std::vector<WiredCall> wiredCalls;

protected:
    void MakeWiredCalls(const void* const* arguments) const {
        for (const WiredCall& call : wiredCalls) {
            Object* target = call.target.GetObject();
            if (!target) continue;
            const void* constant = call.constant.Data();
            call.method->Call(*target, constant ? &constant : arguments);
        }
    }
};

/// An event whose calls are wired in scene data; code may listen as well. Invoking makes the wired calls in order,
/// then the listeners', and catches nothing.
template <class... Args>
class SceneEvent : public AnySceneEvent {
public:
    void Invoke(const Args&... args) const {
        const void* arguments[] = {&args..., nullptr};
        MakeWiredCalls(arguments);
        listeners.Raise(args...);
    }

    void operator()(const Args&... args) const { Invoke(args...); }

    void AddListener(Callback<Args...> callback) { listeners.Add(std::move(callback)); }
    void RemoveListener(const Callback<Args...>& callback) { listeners.Remove(callback); }
    /// The wired calls stay.
    void RemoveAllListeners() { listeners.Clear(); }

private:
    Signal<Args...> listeners;
};

}
