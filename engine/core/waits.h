#pragma once

#include "engine/core/clock.h"
#include "engine/core/coroutine.h"

/// What a routine or a task can `co_await`, besides other routines and tasks.
namespace engine {

struct ClockWait : std::suspend_always {
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        handle.promise().coroutine->Suspend({stage, frame, step, time, unscaledTime});
    }

    detail::Stage stage = detail::Stage::Frame;
    std::uint64_t frame = 0;
    std::uint64_t step = 0;
    double time = 0;
    double unscaledTime = 0;
};

inline ClockWait NextFrame() {
    return {.frame = Time().FrameCount() + 1};
}

/// Game time, which stands still at time scale 0. The wait never ends in the frame in which it began.
inline ClockWait Seconds(float seconds) {
    return {.frame = Time().FrameCount() + 1, .time = Time().Now() + seconds};
}

inline ClockWait UnscaledSeconds(float seconds) {
    return {.frame = Time().FrameCount() + 1, .unscaledTime = Time().UnscaledNow() + seconds};
}

/// Goes on after the physics of the next fixed step.
inline ClockWait NextFixedStep() {
    return {.stage = detail::Stage::FixedStep, .step = Time().StepCount() + 1};
}

/// Goes on after this frame's layout.
inline ClockWait EndOfFrame() {
    return {.stage = detail::Stage::EndOfFrame};
}

}
