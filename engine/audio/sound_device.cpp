/*
 * Plays sounds through OpenAL on a fixed set of voices, either to speakers or into memory. In each
 * frame the caller names the sounds to be heard with Keep and then calls EndFrame, which silences
 * the voices that were not named and frees the buffers of clips that are gone. A voice belongs to
 * one source at a time, while a buffer is shared by all voices that play its clip.
 */
#include "engine/audio/sound_device.h"

#include <algorithm>
#include <cmath>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fmt/format.h>

#include "engine/audio/sound_library_log.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int VoiceCount = 48;
// OpenAL takes no pitch of 0, which an AudioSource may have.
constexpr float LowestPitch = 0.01f;
/// Radians from straight ahead. Stereo speakers stand at about this angle; a sound beyond it would leave one ear deaf.
constexpr float WidestPan = 0.5f;

void Silence(ALuint voice) {
    alSourceStop(voice);
    // Detached as well, because OpenAL refuses to delete a buffer that a source still holds.
    alSourcei(voice, AL_BUFFER, 0);
}

}

std::unique_ptr<SoundDevice> SoundDevice::OpenSpeakers(std::optional<std::string>& failure) {
    SoundLibraryLog libraries;
    auto speakers = Start(alcOpenDevice(nullptr), nullptr);
    // A failure that ALSA does not put down to a missing card is the device's, and the libraries' words are all that
    // the player has to go on.
    if (speakers || libraries.HasFoundNoCard()) return speakers;
    const std::vector<std::string> said = libraries.Take();
    failure = said.empty() ? "the sound library gives no reason" : fmt::format("{}", fmt::join(said, " | "));
    return nullptr;
}

std::unique_ptr<SoundDevice> SoundDevice::OpenLoopback(int sampleRate) {
    const SoundLibraryLog libraries;
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<SoundDevice> SoundDevice::Start(ALCdevice* openDevice, const ALCint* attributes) {
    if (!openDevice) return nullptr;
    ALCcontext* newContext = alcCreateContext(openDevice, attributes);
    if (!newContext) {
        alcCloseDevice(openDevice);
        return nullptr;
    }
    // The constructor's calls act on the current context, so this must come first.
    alcMakeContextCurrent(newContext);
    return std::unique_ptr<SoundDevice>(new SoundDevice(openDevice, newContext));
}

SoundDevice::SoundDevice(ALCdevice* openDevice, ALCcontext* currentContext)
    : device(openDevice), context(currentContext), voices(VoiceCount) {
    // The gain already includes the distance, so OpenAL is to add no falloff of its own.
    alDistanceModel(AL_NONE);
    for (Voice& voice : voices) alGenSources(1, &voice.name);
}

SoundDevice::~SoundDevice() {
    // Sources go before the buffers they may hold, both before their context, and the context
    // before its device.
    for (const Voice& voice : voices) alDeleteSources(1, &voice.name);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundDevice::Keep(const Sound& sound) {
    auto voice = std::ranges::find(voices, sound.source, &Voice::source);
    const bool isNew = voice == voices.end();
    // An empty id marks a free voice. With all 48 taken, the sound is dropped for this frame.
    if (isNew) voice = std::ranges::find(voices, ObjectId{}, &Voice::source);
    if (voice == voices.end()) return;
    voice->source = sound.source;
    voice->isKept = true;

    const float angle = sound.pan * WidestPan;
    // A point on the unit circle with straight ahead at -z: pan 1 gives an angle of 0.5 and about
    // (0.48, 0, -0.88).
    alSource3f(voice->name, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alSourcef(voice->name, AL_GAIN, sound.volume);
    alSourcef(voice->name, AL_PITCH, std::max(sound.pitch, LowestPitch));
    alSourcei(voice->name, AL_LOOPING, sound.loops);
    // A voice that is already playing runs on by itself; setting its offset in each frame would
    // make it jump.
    if (!isNew && !sound.restarts) return;

    Silence(voice->name);
    alSourcei(voice->name, AL_BUFFER, static_cast<ALint>(BufferOf(sound.clip)));
    alSourcef(voice->name, AL_SEC_OFFSET, static_cast<float>(sound.position));
    alSourcePlay(voice->name);
}

void SoundDevice::EndFrame(float masterVolume) {
    SoundLibraryLog::PassOnLater();
    alListenerf(AL_GAIN, masterVolume);
    for (Voice& voice : voices) {
        // The source is cleared only if the voice was not kept, and a voice that was free already
        // is not silenced again.
        if (!std::exchange(voice.isKept, false) && std::exchange(voice.source, {}) != ObjectId{}) Silence(voice.name);
    }
    // Done after the loop, since silenced voices have let go of their buffers by then.
    std::erase_if(buffers, [](const auto& entry) {
        if (entry.first.IsStale()) alDeleteBuffers(1, &entry.second);
        return entry.first.IsStale();
    });
}

void SoundDevice::MixInto(std::vector<float>& samples, int frames) {
    const std::size_t start = samples.size();
    samples.resize(start + 2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device, samples.data() + start, frames);
}

ALuint SoundDevice::BufferOf(const AudioClip& clip) {
    // A new entry starts at 0, which is no buffer's name. The real name is stored before the file
    // is read, so later calls do not read it again.
    ALuint& buffer = buffers[clip.Id()];
    if (buffer != 0) return buffer;
    alGenBuffers(1, &buffer);
    Guarded(&clip, [&] {
        const std::vector<std::int16_t> samples = clip.ReadSamples();
        alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip.SampleRate());
    });
    return buffer;
}

}
