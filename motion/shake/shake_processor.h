#pragma once

#include "foundation/events/event_channel.h"
#include "motion/shake/shake_preset.h"

namespace Logic::Global {

/// Lets a value, such as a speed, drive how hard and how fast its presets shake.
class TransformShakeProcessor final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TransformShakeProcessor>& type);

    /// Ignored while `maxValue` is 0. It holds until a shaker adds or removes the preset.
    void SetCurrentValue(float value) const;

private:
    std::vector<engine::Ref<Data::Global::TransformShakePreset>> presets;
    float maxValue = 0;
    float minValue = 0;
    float intensityMultiplier = 1;
    float frequencyMultiplier = 1;
    bool clamp01 = false;  ///< Limits the result before the multiplier, not the value.
    bool ascendingIntensity = false;
    bool ascendingFrequency = false;
    bool setIntensity = false;
    bool setFrequency = false;
};

class TransformShakePresetEventChannel final : public EventChannel<engine::Ref<Data::Global::TransformShakePreset>> {};
class TransformShakePresetEventListener final : public EventListener<engine::Ref<Data::Global::TransformShakePreset>> {
};

}
