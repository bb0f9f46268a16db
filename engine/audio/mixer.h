#pragma once

#include <memory>
#include <vector>

#include "engine/core/system.h"

namespace engine {

class SoundDevice;

/// Runs the audio sources and, once a device is open, makes them heard. There is one: `Use<Mixer>()`.
class Mixer final : public System {
public:
    static constexpr int CaptureRate = 44100;

    Mixer();
    ~Mixer() override;

    /// Without a sound device the game goes on silently.
    void OpenSpeakers();

    /// Mixes into memory instead, as much for each frame as the frame lasts.
    void OpenCapture();
    /// What was mixed since the last call, left and right interleaved.
    std::vector<float> TakeCapture();

private:
    void OnFrameStart() override;
    void OnFrameEnd() override;

    std::unique_ptr<SoundDevice> device;
    bool isCapturing = false;
    std::vector<float> capture;
};

}
