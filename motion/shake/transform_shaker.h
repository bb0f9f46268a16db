#pragma once

#include "motion/preset_manager.h"
#include "motion/shake/shake_preset.h"
#include "motion/update_modes.h"

namespace motion {

/// Adds the shakes of its presets to the local pose that its target had when the shaker was enabled, and eases back to
/// that pose when none is left. It overwrites whatever else moves the target. Without a target it does nothing.
template <class Preset, class Mode>
class Shaker : public PhasedComponent<Mode>, public Logic::Global::IPresetManager<Preset> {
public:
    static void Describe(engine::TypeBuilder<Shaker>& type);

    /// Oldest first.
    const std::vector<engine::Ref<Preset>>& Presets() const override { return activeShakePresets; }
    /// Restarts the preset and stacks it, also if it is there already.
    void AddPreset(engine::Ref<Preset> preset) override;
    /// Takes out every preset of that name.
    void RemovePreset(engine::Ref<Preset> preset) override;
    void RemoveAllPresets() override;

    engine::Ref<engine::Transform> Target() const { return target; }
    void SetTarget(engine::Ref<engine::Transform> value) { target = value; }
    Mode GetUpdateMode() const { return updateMode; }
    void SetUpdateMode(Mode value) { updateMode = value; }

private:
    void OnEnable() override;
    bool AdvancesIn(Mode phase) const override { return phase == updateMode && target; }
    void Advance(float dt) override { activeShakePresets.empty() ? EaseBack(dt) : Shake(dt); }

    void EaseBack(float dt) const;
    void Shake(float dt);

    float defaultLerpSpeed = 10;
    std::vector<engine::Ref<Preset>> activeShakePresets;
    engine::Ref<engine::Transform> target;
    Mode updateMode = Mode::Update;

    engine::Vector3 originalPosition;
    engine::Quaternion originalRotation;
    float seed = 0;
};

extern template class Shaker<Data::Global::TransformShakePreset, Logic::Global::UpdateMode>;
extern template class Shaker<Tolmark::Tools::TransformShakePreset, Tolmark::Tools::TransformUpdateMode>;

}

namespace Logic::Global {

class TransformShaker final : public motion::Shaker<Data::Global::TransformShakePreset, UpdateMode> {};

}

namespace Tolmark::Tools {

class TransformShaker final : public motion::Shaker<TransformShakePreset, TransformUpdateMode> {};

}
