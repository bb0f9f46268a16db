/*
 * Runs a queue of presets on one target. Play copies the list into the queue, and StartNextPreset
 * takes the front entry, for which InitializeArrays builds the moves with their starting values.
 * ProcessAnimation then advances the time and applies the moves until progress reaches 1, when the
 * next preset starts. An empty queue leads to Stop and, with loop set, to a new Play.
 */
#include "motion/presets/transform_animation.h"

namespace Logic::Global {

template <class TTarget, class TPreset>
void TransformAnimationBase<TTarget, TPreset>::Describe(engine::TypeBuilder<TransformAnimationBase>& type) {
    using Self = TransformAnimationBase;
    type.Field("updateMode", &Self::updateMode)
        .Field("targetTransform", &Self::targetTransform, &Self::SetTargetTransform)
        .Field("presets", &Self::presets)
        .Field("playOnEnable", &Self::playOnEnable)
        .Field("loop", &Self::loop)
        .Field("onStart", &Self::onStart)
        .Field("onFinish", &Self::onFinish)
        .State("presetQueue", &Self::presetQueue)
        .State("currentPreset", &Self::currentPreset)
        .State("currentTime", &Self::currentTime)
        .State("isPlaying", &Self::isPlaying)
        .Method("AddPreset", &Self::AddPreset)
        .Method("RemovePreset", &Self::RemovePreset)
        .Method("RemoveAllPresets", &Self::RemoveAllPresets)
        .Method("Play", &Self::Play)
        .Method("Stop", &Self::Stop);
}

template <class TTarget, class TPreset>
void TransformAnimationBase<TTarget, TPreset>::AddPreset(engine::Ref<TPreset> preset) {
    if (std::ranges::find(presets, preset) == presets.end()) presets.push_back(preset);
}

template <class TTarget, class TPreset>
void TransformAnimationBase<TTarget, TPreset>::RemovePreset(engine::Ref<TPreset> preset) {
    if (const auto found = std::ranges::find(presets, preset); found != presets.end()) presets.erase(found);
}

template <class TTarget, class TPreset>
void TransformAnimationBase<TTarget, TPreset>::Play() {
    onStart.Invoke();
    // The list is copied and not moved, so that a loop can fill the queue again for its next
    // round, with the presets as they are by then.
    presetQueue.insert(presetQueue.end(), presets.begin(), presets.end());
    // With nothing to play, a loop would end and begin again for ever.
    presetQueue.empty() ? Stop() : StartNextPreset();
}

template <class TTarget, class TPreset>
void TransformAnimationBase<TTarget, TPreset>::Stop() {
    onFinish.Invoke();
    CleanUp();
}

template <class TTarget, class TPreset>
void TransformAnimationBase<TTarget, TPreset>::OnEnable() {
    if (playOnEnable) Play();
}

template <class TTarget, class TPreset>
void TransformAnimationBase<TTarget, TPreset>::CleanUp() {
    isPlaying = false;
    currentPreset = nullptr;
    presetQueue.clear();
    currentTime = 0;
}

template <class TTarget, class TPreset>
void TransformAnimationBase<TTarget, TPreset>::StartNextPreset() {
    if (presetQueue.empty()) {
        // Stop has to come before Play, because it clears the queue and would wipe the new round.
        Stop();
        if (loop) Play();
        return;
    }
    currentPreset = presetQueue.front();
    presetQueue.erase(presetQueue.begin());
    currentTime = 0;
    isPlaying = true;
    InitializeArrays();
}

template <class TTarget, class TPreset>
void TransformAnimationBase<TTarget, TPreset>::InitializeArrays() {
    moves.clear();
    for (const auto& target : currentPreset->targets) {
        // The start is read from the target at this moment, so a preset continues from where the
        // previous one left it. Targets without a tween are skipped.
        if (const auto tween = target.ToTween(*currentPreset)) moves.push_back({*tween, tween->Read(*targetTransform)});
    }
}

template <class TTarget, class TPreset>
void TransformAnimationBase<TTarget, TPreset>::ProcessAnimation(float deltaTime) {
    currentTime += deltaTime;
    const float progress = motion::Progress(currentTime, currentPreset->duration);
    const float fraction = GetCurveValue(progress);
    for (const Move& move : moves) move.tween.Apply(*targetTransform, move.start, fraction, motion::Nlerp);
    // StartNextPreset refills the moves and reads new starting values, so it may run only after
    // the loop has finished with them and the last step has reached the target.
    if (progress >= 1) StartNextPreset();
}

// The member templates are defined here and not in the header, so a further pair of target and
// preset needs its own instantiation.
template class TransformAnimationBase<engine::Transform, Data::Global::TransformAnimationPreset>;
template class TransformAnimationBase<engine::RectTransform, Data::Global::RectTransformAnimationPreset>;

}
