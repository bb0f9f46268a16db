/*
 * Drives the enabled audio sources once per frame. At its start it moves their clocks on, with or
 * without a device; at its end it hands the audible ones to the device, ends the device's frame
 * and, when capturing, mixes that frame into memory.
 */
#include "engine/audio/mixer.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_device.h"

namespace engine {
namespace {

/// From the listener to the point, along the listener's axes.
Vector3 FromEar(Vector3 point) {
    const auto& listeners = AudioListener::AllEnabled();
    if (listeners.empty()) return point;
    const Transform& ear = listeners.back()->GetTransform();
    return ear.DirectionToLocal(point - ear.Position());
}

}

// Defined here because destroying the unique_ptr needs the whole SoundDevice type, which the
// header only declares.
Mixer::Mixer() = default;
Mixer::~Mixer() = default;

void Mixer::OpenSpeakers() {
    std::optional<std::string> failure;
    device = SoundDevice::OpenSpeakers(failure);
    if (failure) {
        LogWarning("The sound device does not open, so the game runs silently: {}", *failure);
    } else if (!device) {
        LogInfo("There is no sound device; the game runs silently.");
    }
}

void Mixer::OpenCapture() {
    device = SoundDevice::OpenLoopback(CaptureRate);
    isCapturing = device != nullptr;
    if (!device) LogError("The sound cannot be captured.");
}

std::vector<float> Mixer::TakeCapture() {
    return std::exchange(capture, {});
}

void Mixer::OnFrameStart() {
    for (AudioSource* source : AudioSource::AllEnabled()) source->Advance(Time().UnscaledDelta());
}

void Mixer::OnFrameEnd() {
    if (!device) return;
    for (AudioSource* source : AudioSource::AllEnabled()) {
        if (!source->isPlaying || !source->clip) continue;
        const Vector3 offset = FromEar(source->GetTransform().Position());
        const float volume = source->VolumeAt(glm::length(offset));
        // Out of hearing it needs no voice; it gets a new one, at its position, when it is heard again.
        if (volume == 0) continue;
        // Handing over the start flag clears it; a source skipped above keeps its flag. Pan is the
        // sideways part of the direction: 1 for a sound directly to the right at full blend, 0
        // without spatial blend.
        device->Keep({.source = source->Id(),
                      .clip = *source->clip,
                      .position = source->position,
                      .restarts = std::exchange(source->isDueToStart, false),
                      .loops = source->loop,
                      .volume = volume,
                      .pitch = source->pitch,
                      .pan = Normalized(offset).x * Clamp01(source->spatialBlend)});
    }
    device->EndFrame(AudioListener::Volume());
    // At 1/60 second this adds 735 sample frames, which are 1470 floats.
    if (isCapturing) device->MixInto(capture, RoundToInt(Time().UnscaledDelta() * CaptureRate));
}

}
