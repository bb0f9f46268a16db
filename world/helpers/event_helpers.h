#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_event.h"

/// Small components that turn time and values into wired events.
namespace Logic::Global {

/// Raises one event, and another after a delay in game time.
class DelayedEvent final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DelayedEvent>& type);

    /// Dropped while a delay is running.
    void DelayExecution();
    void StopDelayedExecution();

    engine::SceneEvent<> onStartDelay;
    engine::SceneEvent<> onEndDelay;

private:
    void OnFirstFrame() override;
    engine::Routine Delay();

    float delayDuration = 0;
    bool executeOnStart = true;
    bool inProgress = false;
};

/// Tells whether a value lies in its range, ends included.
class RangeEvent final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RangeEvent>& type);

    void GetValue(float value) const { (value >= minValue && value <= maxValue ? inRange : outOfRange).Invoke(); }

    engine::SceneEvent<> inRange;
    engine::SceneEvent<> outOfRange;

private:
    float minValue = 0;
    float maxValue = 0;
};

}
