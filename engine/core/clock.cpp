/*
 * Advances game time and real time once a frame and deals out the game time in fixed steps.
 * `BeginFrame` adds to `unstepped`, then `BeginStep` is called until it returns false.
 */
#include "engine/core/clock.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float HighestScale = 100;
constexpr float ShortestStep = 0.0001f;

}

void Clock::SetScale(float value) {
    // Not a number fails both comparisons, so it is refused too and the old scale stays.
    if (value >= 0 && value <= HighestScale) {
        scale = value;
    } else {
        LogError("The time scale must lie between 0 and {}, not {}.", HighestScale, value);
    }
}

void Clock::SetFixedStep(float value) {
    if (value >= ShortestStep && value <= 1) {
        fixedStep = value;
    } else {
        LogError("The fixed step must lie between {} and 1 s, not {}.", ShortestStep, value);
    }
}

float Clock::StepBlend() const {
    return static_cast<float>(std::clamp(unstepped / fixedStep, 0.0, 1.0));
}

void Clock::BeginFrame(double seconds) {
    const double scaled = std::min(seconds, LongestFrame) * scale;
    ++frameCount;
    unscaledDelta = static_cast<float>(seconds);
    unscaledNow += seconds;
    delta = static_cast<float>(scaled);
    now += scaled;
    unstepped += scaled;
}

bool Clock::BeginStep() {
    // With steps of 0.02 s, 0.05 s gives two steps and leaves 0.01 s, a blend of 0.5. The closing
    // false also switches `Delta` back to the frame's time.
    isInFixedStep = scale > 0 && unstepped >= fixedStep;
    if (isInFixedStep) {
        unstepped -= fixedStep;
        ++stepCount;
    }
    return isInFixedStep;
}

}
