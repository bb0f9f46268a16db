#pragma once

#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_event.h"
#include "motion/steps/animator_data.h"

namespace Tolmark::Tools {

/// The values that the running step began with.
class AnimationCache {
public:
    AnimationCache() { Reset(); }

    void Reset();
    motion::Sample& operator[](motion::Property property) { return starts.at(static_cast<std::size_t>(property)); }

private:
    std::array<motion::Sample, motion::PropertyCount> starts;
};

/// Takes a transform through the steps of its data, one after another, in game time.
template <class Target, class Data>
class StepAnimator : public motion::PhasedComponent<TransformUpdateMode> {
public:
    static void Describe(engine::TypeBuilder<StepAnimator>& type);

    engine::SceneEvent<>& OnAnimationStart() { return animationStartEvent; }
    /// Never raised by data that loops. The animator has stopped by then, so a listener may play it again.
    engine::SceneEvent<>& OnAnimationComplete() { return animationCompleteEvent; }
    engine::SceneEvent<int>& OnStepComplete() { return stepCompleteEvent; }

    bool IsPlaying() const { return isPlaying; }
    /// The number of steps, once a run has finished.
    int CurrentStepIndex() const { return currentStepIndex; }

    /// From the first step.
    void Play();
    void Pause() { isPlaying = false; }
    void Resume();
    /// Rewinds without an event, and leaves the target as it is.
    void Stop();
    /// Goes on from that step, without the start event.
    void PlayStep(int stepIndex);

    engine::Ref<Data> AnimationData() const { return animatorData; }
    /// Keeps the step index and the time.
    void SetAnimationData(engine::Ref<Data> value) { animatorData = value; }

protected:
    engine::Ref<Target> target;  ///< The object's own transform if none is given.

private:
    void OnCreate() override;
    void OnEnable() override;
    bool AdvancesIn(TransformUpdateMode phase) const override;
    void Advance(float dt) override { UpdateAnimation(dt); }

    void UpdateAnimation(float dt);
    void CaptureInitialValues();
    void EndStep();
    int StepCount() const { return animatorData ? static_cast<int>(animatorData->animationSteps.size()) : 0; }

    engine::Ref<Data> animatorData;
    engine::SceneEvent<> animationStartEvent;
    engine::SceneEvent<> animationCompleteEvent;
    engine::SceneEvent<int> stepCompleteEvent;

    bool isPlaying = false;
    int currentStepIndex = 0;
    float currentStepTime = 0;
    AnimationCache animationCache;
};

class RectTransformAnimator final : public StepAnimator<engine::RectTransform, RectTransformAnimatorData> {
public:
    static void Describe(engine::TypeBuilder<RectTransformAnimator>& type);

    engine::Ref<engine::RectTransform> TargetRectTransform() const { return target; }
    void SetTargetRectTransform(engine::Ref<engine::RectTransform> value) { target = value; }
};

class TransformAnimator final : public StepAnimator<engine::Transform, TransformAnimatorData> {
public:
    static void Describe(engine::TypeBuilder<TransformAnimator>& type);

    engine::Ref<engine::Transform> TargetTransform() const { return target; }
    void SetTargetTransform(engine::Ref<engine::Transform> value) { target = value; }
};

extern template class StepAnimator<engine::RectTransform, RectTransformAnimatorData>;
extern template class StepAnimator<engine::Transform, TransformAnimatorData>;

}
