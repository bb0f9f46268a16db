/*
 * Runs a delay as a routine between two events, and registers the fields and methods of both
 * components under names. A first frame with executeOnStart set, or a call to DelayExecution,
 * starts the routine unless inProgress shows that one is waiting. Stopping it during the wait
 * means that onEndDelay is not raised.
 */
#include "world/helpers/event_helpers.h"

#include "engine/core/type_builder.h"

namespace Logic::Global {
namespace {

/// Holds a flag up until the end of its scope, which a routine also reaches by being stopped.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& target) : flag(target) { flag = true; }
    // A copy would lower the flag at its own end while the first holder still needs it up.
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag = false; }

private:
    bool& flag;
};

}

void DelayedEvent::Describe(engine::TypeBuilder<DelayedEvent>& type) {
    type.Field("delayDuration", &DelayedEvent::delayDuration)
        .Field("onStartDelay", &DelayedEvent::onStartDelay)
        .Field("onEndDelay", &DelayedEvent::onEndDelay)
        .Field("executeOnStart", &DelayedEvent::executeOnStart)
        .State("inProgress", &DelayedEvent::inProgress)
        .Method("DelayExecution", &DelayedEvent::DelayExecution)
        .Method("StopDelayedExecution", &DelayedEvent::StopDelayedExecution);
}

void DelayedEvent::OnFirstFrame() {
    if (executeOnStart) DelayExecution();
}

void DelayedEvent::DelayExecution() {
    if (!inProgress) StartRoutine(Delay());
}

void DelayedEvent::StopDelayedExecution() {
    StopAllRoutines();
    inProgress = false;
}

engine::Routine DelayedEvent::Delay() {
    {
        // The inner block lowers the flag before onEndDelay, so a listener of that event can start
        // the next delay; one of onStartDelay finds the flag up and its call is dropped.
        const RaisedFlag busy(inProgress);
        onStartDelay.Invoke();
        co_await engine::Seconds(delayDuration);
    }
    onEndDelay.Invoke();
}

void RangeEvent::Describe(engine::TypeBuilder<RangeEvent>& type) {
    type.Field("minValue", &RangeEvent::minValue)
        .Field("maxValue", &RangeEvent::maxValue)
        .Field("inRange", &RangeEvent::inRange)
        .Field("outOfRange", &RangeEvent::outOfRange)
        .Method("GetValue", &RangeEvent::GetValue);
}

}
