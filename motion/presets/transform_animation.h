#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_event.h"
#include "motion/preset_manager.h"
#include "motion/presets/animation_presets.h"
#include "motion/update_modes.h"

namespace Logic::Global {

/// Plays its presets on the target one after another, in game time. The target is required.
template <class TTarget, class TPreset>
class TransformAnimationBase : public motion::PhasedComponent<UpdateMode>, public IPresetManager<TPreset> {
public:
    static void Describe(engine::TypeBuilder<TransformAnimationBase>& type);

    // Changes to the list count from the next `Play`.
    const std::vector<engine::Ref<TPreset>>& Presets() const override { return presets; }
    void AddPreset(engine::Ref<TPreset> preset) override;
    void RemovePreset(engine::Ref<TPreset> preset) override;
    void RemoveAllPresets() override { presets.clear(); }

    /// Abandons the running preset, and queues the list behind whatever is still waiting.
    void Play();
    /// Leaves the target as it is.
    void Stop();

    void SetTargetTransform(engine::Ref<TTarget> value) { targetTransform = value; }

    engine::SceneEvent<> onStart;
    /// Raised by every `Stop`: also between the rounds of a loop, and at each disabling.
    engine::SceneEvent<> onFinish;

private:
    struct Move {
        motion::Tween tween;
        motion::Sample start;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool AdvancesIn(UpdateMode phase) const override { return phase == updateMode && isPlaying && currentPreset; }
    void Advance(float dt) override { ProcessAnimation(dt); }

    void CleanUp();
    void StartNextPreset();
    void InitializeArrays();
    void ProcessAnimation(float deltaTime);
    float GetCurveValue(float time) const { return currentPreset->curve.Evaluate(time); }

    UpdateMode updateMode = UpdateMode::Update;
    engine::Ref<TTarget> targetTransform;
    std::vector<engine::Ref<TPreset>> presets;
    bool playOnEnable = false;
    bool loop = false;

    std::vector<engine::Ref<TPreset>> presetQueue;
    engine::Ref<TPreset> currentPreset;
    float currentTime = 0;
    bool isPlaying = false;
    std::vector<Move> moves;
};

class TransformAnimation final
    : public TransformAnimationBase<engine::Transform, Data::Global::TransformAnimationPreset> {};

class RectTransformAnimation final
    : public TransformAnimationBase<engine::RectTransform, Data::Global::RectTransformAnimationPreset> {};

extern template class TransformAnimationBase<engine::Transform, Data::Global::TransformAnimationPreset>;
extern template class TransformAnimationBase<engine::RectTransform, Data::Global::RectTransformAnimationPreset>;

}
