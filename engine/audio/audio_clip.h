#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/asset.h"

namespace engine {

/// A WAV or Ogg file of one or two channels. Its samples are read only when a device first plays it.
class AudioClip final : public Asset {
public:
    /// Throws `DataError`.
    explicit AudioClip(std::filesystem::path soundFile);

    /// Seconds.
    double Length() const { return static_cast<double>(frames) / sampleRate; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// The channels interleaved. Throws `DataError`.
    std::vector<std::int16_t> ReadSamples() const;

private:
    std::filesystem::path file;
    std::int64_t frames = 0;
    int channels = 1;
    int sampleRate = 1;
};

}
