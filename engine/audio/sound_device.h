#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/audio/audio_clip.h"

namespace engine {

/// What one audio source sounds like in this frame.
struct Sound {
    ObjectId source;
    const AudioClip& clip;
    double position;  ///< Seconds; it counts only when the sound starts.
    bool restarts;
    bool loops;
    float volume;
    float pitch;
    float pan;  ///< -1 is left, 1 right.
};

/// An OpenAL device with a fixed set of voices.
class SoundDevice {
public:
    /// Null if there is no such device. Where one may be there but does not open, the failure is what the sound
    /// libraries said of it; otherwise their words go to the log as details.
    static std::unique_ptr<SoundDevice> OpenSpeakers(std::optional<std::string>& failure);
    static std::unique_ptr<SoundDevice> OpenLoopback(int sampleRate);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Starts the sound or keeps it going. While every voice is taken, a new one stays unheard.
    void Keep(const Sound& sound);
    /// Stops the sounds that were not kept since the last call.
    void EndFrame(float masterVolume);
    /// Of a loopback device: appends that many pairs of samples.
    void MixInto(std::vector<float>& samples, int frames);

private:
    struct Voice {
        ALuint name = 0;
        ObjectId source;  ///< The default id while the voice is free.
        bool isKept = false;
    };

    SoundDevice(ALCdevice* openDevice, ALCcontext* currentContext);
    static std::unique_ptr<SoundDevice> Start(ALCdevice* openDevice, const ALCint* attributes);
    ALuint BufferOf(const AudioClip& clip);

    ALCdevice* device;
    ALCcontext* context;
    std::vector<Voice> voices;
    std::map<ObjectId, ALuint> buffers;  ///< By clip.
};

}
