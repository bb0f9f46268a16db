/*
 * Keeps the master volume apart from any listener and clamps it when set.
 */
#include "engine/audio/audio_listener.h"

namespace engine {
namespace {

struct MasterVolume {
    float value = 1;
};

}

float AudioListener::Volume() {
    return Use<MasterVolume>().value;
}

void AudioListener::SetVolume(float value) {
    Use<MasterVolume>().value = Clamp01(value);
}

}
