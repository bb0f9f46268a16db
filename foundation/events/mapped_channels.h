/*
 * Carries typed events from shared channel assets to scene components, by way of pairs that each
 * join a channel to the calls it sets off. Enabling a listener subscribes one callback for each
 * such pair, and disabling it takes the same callbacks out again. A raise runs from the channel
 * through its subscriptions to the calls of the pair. The named classes at the end fix the
 * templates to the payloads in use.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/scene_event.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "foundation/events/subscriptions.h"

/// The toolkit's channels: one listener serves any number of them, and passes over those that are not set.
namespace Tolmark::Core {

template <class... Args>
class EventChannel : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<EventChannel>& type) { type.Method("Raise", &EventChannel::Raise); }

    void Raise(const Args&... values) const { OnEventRaised.Raise(values...); }

    // Naming this class as the owner is what lets its Raise reach the private Raise of
    // Subscriptions.
    Subscriptions<EventChannel, Args...> OnEventRaised;
};

template <class... Args>
class EventChannelMapping {
public:
    static void Describe(engine::TypeBuilder<EventChannelMapping>& type) {
        type.Field("eventChannel", &EventChannelMapping::eventChannel)
            .Field("onEventRaised", &EventChannelMapping::onEventRaised);
    }

    engine::Ref<EventChannel<Args...>> GetEventChannel() const { return eventChannel; }
    engine::SceneEvent<Args...>& OnEventRaised() { return onEventRaised; }

private:
    engine::Ref<EventChannel<Args...>> eventChannel;
    engine::SceneEvent<Args...> onEventRaised;
};

template <class... Args>
class EventListener : public engine::Component {
public:
    using Mapping = EventChannelMapping<Args...>;

    static void Describe(engine::TypeBuilder<EventListener>& type) {
        type.Field("eventChannelMappings", &EventListener::eventChannelMappings);
    }

    // A span lets callers change entries but not add or remove them.
    std::span<Mapping> EventChannelMappings() { return eventChannelMappings; }

protected:
    virtual void SubscribeToEvents() {
        for (Mapping& mapping : eventChannelMappings) {
            if (const auto channel = mapping.GetEventChannel()) channel->OnEventRaised.Subscribe(Invoker(mapping));
        }
    }

    // Mirrors SubscribeToEvents, so an override of one needs a matching override of the other.
    // Each mapping must still name the channel that it had on enabling, or the removal goes to the
    // wrong channel.
    virtual void UnsubscribeFromEvents() {
        for (Mapping& mapping : eventChannelMappings) {
            if (const auto channel = mapping.GetEventChannel()) channel->OnEventRaised.Unsubscribe(Invoker(mapping));
        }
    }

private:
    void OnEnable() override { SubscribeToEvents(); }
    void OnDisable() override { UnsubscribeFromEvents(); }

    // Built anew on each call instead of being stored: unsubscribing relies on the same listener
    // and the same scene event giving an equal callback. As the event belongs to the mapping, two
    // mappings of one channel subscribe separately, and a single raise runs the calls of both.
    engine::Callback<Args...> Invoker(Mapping& mapping) {
        return engine::Callback<Args...>::OnPart(*this, mapping.OnEventRaised());
    }

    std::vector<Mapping> eventChannelMappings;
};

using VoidEventChannelBase = EventChannel<>;
using VoidEventChannelMapping = EventChannelMapping<>;

class VoidEventChannel : public VoidEventChannelBase {};
class BoolEventChannel : public EventChannel<bool> {};
class FloatEventChannel : public EventChannel<float> {};
class IntEventChannel : public EventChannel<int> {};
// The payload can be absent, which listeners can tell from an empty string.
class StringEventChannel : public EventChannel<std::optional<std::string>> {};
class TransformEventChannel : public EventChannel<engine::Ref<engine::Transform>> {};
class Vector2EventChannel : public EventChannel<engine::Vector2> {};

class VoidEventListener : public EventListener<> {};
class BoolEventListener : public EventListener<bool> {};
class FloatEventListener : public EventListener<float> {};
class IntEventListener : public EventListener<int> {};
class StringEventListener : public EventListener<std::optional<std::string>> {};
class TransformEventListener : public EventListener<engine::Ref<engine::Transform>> {};
class Vector2EventListener : public EventListener<engine::Vector2> {};

}
