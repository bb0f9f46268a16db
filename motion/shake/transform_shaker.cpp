/*
 * Shakes a target around the local pose recorded in OnEnable. Shake advances the active presets
 * and puts the sum of their offsets on that pose, while EaseBack takes over when the list is
 * empty. Adding or removing a preset touches only the list and the running values, so the target
 * itself moves on the next Advance.
 */
#include "motion/shake/transform_shaker.h"

#include "engine/core/random.h"

namespace motion {

template <class Preset, class Mode>
void Shaker<Preset, Mode>::Describe(engine::TypeBuilder<Shaker>& type) {
    type.Field("defaultLerpSpeed", &Shaker::defaultLerpSpeed)
        .Field("activeShakePresets", &Shaker::activeShakePresets)
        .Field("target", &Shaker::target, &Shaker::SetTarget)
        .Field("updateMode", &Shaker::updateMode, &Shaker::SetUpdateMode)
        .State("originalPosition", &Shaker::originalPosition)
        .State("originalRotation", &Shaker::originalRotation)
        .State("seed", &Shaker::seed)
        .Property("Target", &Shaker::Target, &Shaker::SetTarget)
        .Property("UpdateMode", &Shaker::GetUpdateMode, &Shaker::SetUpdateMode)
        .Method("AddPreset", &Shaker::AddPreset)
        .Method("RemovePreset", &Shaker::RemovePreset)
        .Method("RemoveAllPresets", &Shaker::RemoveAllPresets);
}

template <class Preset, class Mode>
void Shaker<Preset, Mode>::AddPreset(engine::Ref<Preset> preset) {
    preset->Reset();
    activeShakePresets.push_back(preset);
}

template <class Preset, class Mode>
void Shaker<Preset, Mode>::RemovePreset(engine::Ref<Preset> preset) {
    preset->Reset();
    // Null entries are passed over. Other presets of the same name go too, but only the one passed
    // in is reset.
    std::erase_if(activeShakePresets, [&](const auto& entry) { return entry && entry->Name() == preset->Name(); });
}

template <class Preset, class Mode>
void Shaker<Preset, Mode>::RemoveAllPresets() {
    for (const auto& preset : activeShakePresets) preset->Reset();
    activeShakePresets.clear();
}

template <class Preset, class Mode>
void Shaker<Preset, Mode>::OnEnable() {
    if (!target) return;
    originalPosition = target->LocalPosition();
    originalRotation = target->LocalRotation();
    // The seed shifts where this shaker reads the noise, so that two shakers need not move alike.
    seed = engine::Random().Range(0, 1000);
}

template <class Preset, class Mode>
void Shaker<Preset, Mode>::EaseBack(float dt) const {
    // This is a share of the remaining distance: 0.02 seconds at speed 10 covers a fifth of it, so
    // the approach slows down near the pose.
    const float fraction = dt * defaultLerpSpeed;
    target->SetLocalPosition(engine::Lerp(target->LocalPosition(), originalPosition, fraction));
    target->SetLocalRotation(engine::Slerp(target->LocalRotation(), originalRotation, fraction));
}

template <class Preset, class Mode>
void Shaker<Preset, Mode>::Shake(float dt) {
    ShakeOffset sum;
    // The loop runs backwards because an erase shifts only later entries, which have been visited
    // already: dropping entry 1 of three still leaves entry 0 to come.
    for (auto i = activeShakePresets.size(); i-- > 0;) {
        if (const auto offset = activeShakePresets[i]->Advance(dt, seed)) {
            sum.position += offset->position;
            sum.rotation += offset->rotation;
        } else {
            activeShakePresets.erase(activeShakePresets.begin() + i);
        }
    }
    // Offsets go on the recorded pose and not on the current one, so they do not pile up from
    // frame to frame.
    target->SetLocalPosition(originalPosition + sum.position);
    target->SetLocalRotation(originalRotation * engine::FromEuler(sum.rotation));
}

template class Shaker<Data::Global::TransformShakePreset, Logic::Global::UpdateMode>;
template class Shaker<Tolmark::Tools::TransformShakePreset, Tolmark::Tools::TransformUpdateMode>;

}
