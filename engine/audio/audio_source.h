#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/listed_component.h"

namespace engine {

/// Plays one clip at a time. It keeps time by the world's unscaled clock, so it behaves the same with and without a
/// sound device. Disabling it stops it.
class AudioSource final : public ListedComponent<AudioSource> {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    /// Goes on after `Pause`, and otherwise starts from the beginning. Without a clip, or disabled, it does nothing.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return isPlaying; }
    /// Seconds into the clip.
    double Position() const { return position; }

    Ref<AudioClip> Clip() const { return clip; }
    /// Stops what was playing or paused.
    void SetClip(Ref<AudioClip> value);
    float Volume() const { return volume; }
    void SetVolume(float value);
    /// The speed of playing: 2 is an octave up.
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    /// Whether it plays each time it is enabled.
    void SetPlayOnStart(bool value) { playOnStart = value; }

    /// 0 is heard alike everywhere; 1 comes from its object.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value) { spatialBlend = value; }
    /// Metres: at full volume within the first, falling with the distance, and silent beyond the second.
    float MinDistance() const { return minDistance; }
    void SetMinDistance(float value) { minDistance = value; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value; }

private:
    friend class Mixer;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    float VolumeAt(float distance) const;

    Ref<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnStart = false;
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;

    bool isPlaying = false;
    bool isPaused = false;
    bool isDueToStart = false;  ///< The device has yet to hear of the last `Play`.
    double position = 0;
};

}
