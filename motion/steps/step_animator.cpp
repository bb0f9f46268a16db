#include "motion/steps/step_animator.h"

#include "engine/core/scene_object.h"

namespace Tolmark::Tools {

void AnimationCache::Reset() {
    starts.fill({});
    (*this)[motion::Property::Scale].vector = engine::Vector3(1);
}

template <class Target, class Data>
void StepAnimator<Target, Data>::Describe(engine::TypeBuilder<StepAnimator>& type) {
    using Self = StepAnimator;
    type.Field("animatorData", &Self::animatorData, &Self::SetAnimationData)
        .Field("animationStartEvent", &Self::animationStartEvent)
        .Field("animationCompleteEvent", &Self::animationCompleteEvent)
        .Field("stepCompleteEvent", &Self::stepCompleteEvent)
        .State("isPlaying", &Self::isPlaying)
        .State("currentStepIndex", &Self::currentStepIndex)
        .State("currentStepTime", &Self::currentStepTime)
        .Method("Play", &Self::Play)
        .Method("Pause", &Self::Pause)
        .Method("Resume", &Self::Resume)
        .Method("Stop", &Self::Stop)
        .Method("PlayStep", &Self::PlayStep);
}

template <class Target, class Data>
void StepAnimator<Target, Data>::Play() {
    if (StepCount() == 0) return engine::LogWarning("Cannot play animation: Animation data is null or has no steps.");
    Stop();
    isPlaying = true;
    animationStartEvent.Invoke();
}

template <class Target, class Data>
void StepAnimator<Target, Data>::Resume() {
    if (!animatorData) return engine::LogWarning("Cannot resume animation: Animation data is null.");
    isPlaying = true;
}

template <class Target, class Data>
void StepAnimator<Target, Data>::Stop() {
    isPlaying = false;
    currentStepIndex = 0;
    currentStepTime = 0;
    animationCache.Reset();
}

template <class Target, class Data>
void StepAnimator<Target, Data>::PlayStep(int stepIndex) {
    if (stepIndex < 0 || stepIndex >= StepCount()) {
        return engine::LogWarning("Cannot play step {}: Invalid step index.", stepIndex);
    }
    currentStepIndex = stepIndex;
    currentStepTime = 0;
    isPlaying = true;
    CaptureInitialValues();
}

template <class Target, class Data>
void StepAnimator<Target, Data>::OnCreate() {
    if (!target) target = Owner().template GetComponent<Target>();
}

template <class Target, class Data>
void StepAnimator<Target, Data>::OnEnable() {
    if (animatorData && animatorData->playOnEnable) Play();
}

template <class Target, class Data>
bool StepAnimator<Target, Data>::AdvancesIn(TransformUpdateMode phase) const {
    return isPlaying && currentStepIndex < StepCount() && animatorData->updateMode == phase;
}

template <class Target, class Data>
void StepAnimator<Target, Data>::UpdateAnimation(float dt) {
    const auto& step = animatorData->animationSteps.at(currentStepIndex);
    if (currentStepTime == 0) CaptureInitialValues();
    currentStepTime += dt;

    const float progress = motion::Progress(currentStepTime, step.duration);
    if (target) {
        const float fraction = step.animationCurve.Evaluate(progress);
        for (const auto& mode : step.animationModes) {
            const motion::Tween tween = mode.ToTween();
            tween.Apply(*target, animationCache[tween.property], fraction, engine::Slerp);
        }
    }
    if (progress >= 1) EndStep();
}

template <class Target, class Data>
void StepAnimator<Target, Data>::CaptureInitialValues() {
    animationCache.Reset();
    if (!target) return;
    for (const auto& mode : animatorData->animationSteps.at(currentStepIndex).animationModes) {
        const motion::Tween tween = mode.ToTween();
        animationCache[tween.property] = tween.Read(*target);
    }
}

template <class Target, class Data>
void StepAnimator<Target, Data>::EndStep() {
    stepCompleteEvent.Invoke(int{currentStepIndex});
    ++currentStepIndex;
    currentStepTime = 0;
    if (currentStepIndex < StepCount()) return;

    if (animatorData && animatorData->loop) {
        currentStepIndex = 0;
    } else {
        isPlaying = false;
        animationCompleteEvent.Invoke();
    }
}

template class StepAnimator<engine::RectTransform, RectTransformAnimatorData>;
template class StepAnimator<engine::Transform, TransformAnimatorData>;

void RectTransformAnimator::Describe(engine::TypeBuilder<RectTransformAnimator>& type) {
    using Self = RectTransformAnimator;
    type.Base<StepAnimator>().Field("targetRectTransform", &Self::target, &Self::SetTargetRectTransform);
}

void TransformAnimator::Describe(engine::TypeBuilder<TransformAnimator>& type) {
    using Self = TransformAnimator;
    type.Base<StepAnimator>().Field("targetTransform", &Self::target, &Self::SetTargetTransform);
}

}
