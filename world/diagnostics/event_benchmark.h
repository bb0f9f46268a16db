#pragma once

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/scene_event.h"

/// The least that a channel can be.
class EChannel final : public engine::Asset {
public:
    EChannel() {
        OnEventRaised.Add([](float) {});
    }

    void RaiseEvent(float value) const { OnEventRaised.Raise(value); }

    engine::Signal<float> OnEventRaised;
};

/// Each time it is enabled, times raises of a channel against raises of a wired event, all within that frame.
class EventBenchmark final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EventBenchmark>& type);

    engine::SceneEvent<float> sceneEvent;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Ignore(float) const {}

    engine::Ref<EChannel> eventChannel;
    int iterations = 1'000'000;
};
