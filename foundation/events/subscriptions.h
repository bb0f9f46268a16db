#pragma once

#include <mutex>

#include "engine/core/signal.h"

namespace Tolmark::Core {

/// A callback list that outsiders can join and leave, but only its owner can raise. Subscriptions made at the same
/// time are not lost; raising is for the main thread.
template <class Owner, class... Args>
class Subscriptions {
public:
    void Subscribe(engine::Callback<Args...> callback) {
        const std::lock_guard lock(mutex);
        callbacks.Add(std::move(callback));
    }

    /// Takes out the most recent equal subscription, if any.
    void Unsubscribe(const engine::Callback<Args...>& callback) {
        const std::lock_guard lock(mutex);
        callbacks.Remove(callback);
    }

private:
    friend Owner;

    void Raise(const Args&... values) const { callbacks.Raise(values...); }

    engine::Signal<Args...> callbacks;
    std::mutex mutex;
};

}
