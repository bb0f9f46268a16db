#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/canvas/controls/button.h"

/// Plays its list round and round on its own object's audio source, which it adds if there is none. Disabling it
/// pauses; enabling it resumes.
class MusicPlayer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<MusicPlayer>& type);

    void PlayMusic();
    void PauseMusic();
    void NextTrack() { Skip(1); }
    void PreviousTrack() { Skip(-1); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { PauseMusic(); }
    void OnFrame(float dt) override;

    void Skip(int tracks);
    void PlayTrack(int index);
    void ShowButtons() const;

    std::vector<engine::Ref<engine::AudioClip>> playlist;
    engine::Ref<engine::Button> playButton, pauseButton, nextButton, prevButton;  ///< Each is optional.

    engine::Ref<engine::AudioSource> audioSource;
    int currentTrackIndex = 0;
    bool isPaused = false;  ///< On request; not merely at a track's end.
};
