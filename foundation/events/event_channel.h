#pragma once

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/core/type_builder.h"

namespace Logic::Global {

/// Carries one kind of event from whoever raises it to listeners that know only this asset.
template <class... Args>
class EventChannel : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<EventChannel>& type) { type.Method("Raise", &EventChannel::Raise); }

    void Raise(const Args&... values) const { eventChannel.Raise(values...); }

    engine::Signal<Args...> eventChannel;
};

/// While it is enabled, passes each raise of its channel on to the calls that the scene wired. The channel is required.
template <class... Args>
class EventListener : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EventListener>& type) {
        type.Field("eventChannel", &EventListener::eventChannel).Field("actions", &EventListener::actions);
    }

    engine::Ref<EventChannel<Args...>> eventChannel;
    engine::SceneEvent<Args...> actions;

private:
    void OnEnable() final { eventChannel->eventChannel.Add(InvokeActions()); }
    void OnDisable() final { eventChannel->eventChannel.Remove(InvokeActions()); }

    engine::Callback<Args...> InvokeActions() { return engine::Callback<Args...>::OnPart(*this, actions); }
};

/// Raises its channel, if it has one.
template <class... Args>
class EventRaiser : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EventRaiser>& type) {
        type.Field("eventChannel", &EventRaiser::eventChannel).Method("Raise", &EventRaiser::Raise);
    }

    void Raise(const Args&... values) const {
        if (eventChannel) eventChannel->Raise(values...);
    }

    engine::Ref<EventChannel<Args...>> eventChannel;
};

}
