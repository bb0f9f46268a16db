/*
 * Keeps one signal for each event type in a static map and raises it when an event of that type is
 * published. The public calls take one shared lock and then reach their signal through
 * SubscribersOf, which creates it on first use.
 */
#pragma once

#include <any>
#include <map>
#include <mutex>
#include <typeindex>

#include "engine/core/signal.h"

namespace Tolmark::Core {

/// Carries an event to whoever subscribed to its type.
class EventBus {
public:
    EventBus() = delete;

    template <class Event>
    static void Subscribe(engine::Callback<Event> callback) {
        const std::lock_guard lock(subscriptionLock);
        SubscribersOf<Event>().Add(std::move(callback));
    }

    template <class Event>
    static void Unsubscribe(const engine::Callback<Event>& callback) {
        const std::lock_guard lock(subscriptionLock);
        SubscribersOf<Event>().Remove(callback);
    }

    template <class Event>
    static void Publish(const Event& event) {
        // Held while the callbacks run. Since it is recursive, a callback may publish on the same
        // thread, while other threads wait.
        const std::lock_guard lock(subscriptionLock);
        SubscribersOf<Event>().Raise(event);
    }

    static void ClearAllSubscriptions() {
        const std::lock_guard lock(subscriptionLock);
        eventSubscriptions.clear();
    }

private:
    friend struct StartUp;

    static void ResetStatics() { ClearAllSubscriptions(); }

    template <class Event>
    static engine::Signal<Event>& SubscribersOf() {
        // An existing signal is kept. The cast below matches because key and content come from the
        // same Event.
        std::any& entry = eventSubscriptions.try_emplace(typeid(Event), engine::Signal<Event>()).first->second;
        return std::any_cast<engine::Signal<Event>&>(entry);
    }

    static inline std::map<std::type_index, std::any> eventSubscriptions;
    static inline std::recursive_mutex subscriptionLock;
};

}
