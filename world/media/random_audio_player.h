/*
 * Declares a component that plays a random clip from its own list through one audio source; both
 * are described fields.
 */
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace Logic::Global {

class RandomAudioPlayer final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RandomAudioPlayer>& type);

    /// Cuts off what the source was playing.
    void PlayRandomClip();

private:
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::Ref<engine::AudioClip>> audioClips;
};

}
