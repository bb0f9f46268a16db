#pragma once

#include "engine/audio/audio_source.h"

/// Each call covers that fraction of the way to the volume.
namespace Logic::Vehicle::Car {

inline void EaseVolume(engine::AudioSource& sound, float volume, float fraction) {
    sound.SetVolume(engine::Lerp(sound.Volume(), volume, fraction));
}

/// Starts the sound if it is silent.
inline void FadeIn(engine::AudioSource& sound, float volume, float fraction) {
    if (!sound.IsPlaying()) sound.Play();
    EaseVolume(sound, volume, fraction);
}

/// Stops the sound once it can no longer be heard.
inline void FadeOut(engine::AudioSource& sound, float fraction) {
    constexpr float InaudibleVolume = 0.001f;
    EaseVolume(sound, 0, fraction);
    if (sound.Volume() < InaudibleVolume) sound.Stop();
}

}
