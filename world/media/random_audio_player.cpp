/*
 * Picks one of the assigned clips at random, hands it to the audio source and starts it. With no
 * clips or no source it only logs a warning.
 */
#include "world/media/random_audio_player.h"

#include "engine/core/type_builder.h"

namespace Logic::Global {

void RandomAudioPlayer::Describe(engine::TypeBuilder<RandomAudioPlayer>& type) {
    type.Field("audioSource", &RandomAudioPlayer::audioSource)
        .Field("audioClips", &RandomAudioPlayer::audioClips)
        .Method("PlayRandomClip", &RandomAudioPlayer::PlayRandomClip);
}

void RandomAudioPlayer::PlayRandomClip() {
    if (audioClips.empty() || !audioSource) {
        return engine::LogWarning("No audio clips assigned or AudioSource is missing!");
    }
    // The check above keeps the draw from running on an empty list.
    audioSource->SetClip(audioClips[engine::Random().Index(audioClips.size())]);
    audioSource->Play();
}

}
