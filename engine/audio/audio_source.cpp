/*
 * Keeps the playing state and the clock of one sound; the mixer calls Advance to move the clock
 * and VolumeAt for the loudness. Play, Pause and Stop only change flags and the position, and
 * isDueToStart tells the mixer to start the voice anew.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/core/type_builder.h"

namespace engine {
namespace {

constexpr float HighestPitch = 8;
/// The share of the way to the greatest distance at which a sound begins to fade to nothing.
constexpr float FadeStart = 0.6f;

}

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip, &AudioSource::SetClip)
        .Field("volume", &AudioSource::volume, &AudioSource::SetVolume)
        .Field("pitch", &AudioSource::pitch, &AudioSource::SetPitch)
        .Field("loop", &AudioSource::loop)
        .Field("playOnStart", &AudioSource::playOnStart)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("minDistance", &AudioSource::minDistance)
        .Field("maxDistance", &AudioSource::maxDistance)
        .State("isPlaying", &AudioSource::isPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    // A component before this one may ask while their object is still coming to life.
    if (!clip || !Enabled() || !Owner().IsActiveInHierarchy()) return;
    // Only a paused source keeps its position, so Play on one that is already playing starts it
    // over.
    if (!std::exchange(isPaused, false)) position = 0;
    isPlaying = isDueToStart = true;
}

void AudioSource::Pause() {
    if (std::exchange(isPlaying, false)) isPaused = true;
}

void AudioSource::Stop() {
    isPlaying = isPaused = false;
    position = 0;
}

void AudioSource::SetClip(Ref<AudioClip> value) {
    Stop();
    clip = value;
}

void AudioSource::SetVolume(float value) {
    if (std::isfinite(value)) volume = Clamp01(value);
}

void AudioSource::SetPitch(float value) {
    if (std::isfinite(value)) pitch = Clamp(value, 0, HighestPitch);
}

void AudioSource::OnEnable() {
    ListedComponent::OnEnable();
    // The mixer is what calls Advance, so an enabled source asks for it here.
    Use<Mixer>();
    if (playOnStart) Play();
}

void AudioSource::OnDisable() {
    ListedComponent::OnDisable();
    Stop();
}

void AudioSource::Advance(float seconds) {
    if (!isPlaying) return;
    const double length = clip ? clip->Length() : 0;
    position += seconds * std::max(pitch, 0.0f);
    if (position < length) return;
    // With a clip of 2 seconds, a position of 2.3 wraps to 0.3. A length of 0 must not reach fmod,
    // which would give NaN.
    if (loop && length > 0) {
        position = std::fmod(position, length);
    } else {
        Stop();
    }
}

float AudioSource::VolumeAt(float distance) const {
    const float falloff = distance > minDistance ? minDistance / distance : 1;
    // With the default distances of 1 and 500 the fade starts at 1 + 0.6 * 499 = 300.4 and reaches
    // 0 at 500, where the falloff alone would still leave 1/500.
    const float fade = 1 - InverseLerp(Lerp(minDistance, maxDistance, FadeStart), maxDistance, distance);
    return Clamp01(volume * Lerp(1.0f, falloff * fade, spatialBlend));
}

}
