/*
 * Turns one input value into the running intensity and frequency of a list of presets. The value
 * becomes a share of maxValue, which scales the configured figures directly or, when not
 * ascending, in reverse. Because it starts from the configured figures, repeated calls do not
 * build up.
 */
#include "motion/shake/shake_processor.h"

namespace Logic::Global {

void TransformShakeProcessor::Describe(engine::TypeBuilder<TransformShakeProcessor>& type) {
    using Self = TransformShakeProcessor;
    type.Field("presets", &Self::presets)
        .Field("maxValue", &Self::maxValue)
        .Field("minValue", &Self::minValue)
        .Field("intensityMultiplier", &Self::intensityMultiplier)
        .Field("frequencyMultiplier", &Self::frequencyMultiplier)
        .Field("clamp01", &Self::clamp01)
        .Field("ascendingIntensity", &Self::ascendingIntensity)
        .Field("ascendingFrequency", &Self::ascendingFrequency)
        .Field("setIntensity", &Self::setIntensity)
        .Field("setFrequency", &Self::setFrequency)
        .Method("CurrentValue", &Self::SetCurrentValue);
}

void TransformShakeProcessor::SetCurrentValue(float value) const {
    if (maxValue == 0) return;
    // minValue is a floor and is not subtracted: with limits of 50 and 200, a value of 20 counts
    // as 50 and gives 0.25.
    const float share = std::max(value, minValue) / maxValue;
    const auto drive = [&](float base, bool isAscending) {
        // A share of 0.25 with a base of 25 gives 6.25 ascending or 18.75 descending, and clamp01
        // would cut either to 1.
        const float driven = (isAscending ? share : 1 - share) * base;
        return clamp01 ? engine::Clamp01(driven) : driven;
    };
    for (const auto& preset : presets) {
        if (setIntensity) preset->currentIntensity = intensityMultiplier * drive(preset->intensity, ascendingIntensity);
        if (setFrequency) preset->currentFrequency = frequencyMultiplier * drive(preset->frequency, ascendingFrequency);
    }
}

}
