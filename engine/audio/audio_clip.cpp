/*
 * Reads sound files through libsndfile: the constructor takes only length and format, and
 * ReadSamples opens the file again and decodes it whole.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.hh>

#include "engine/assets/data_error.h"

namespace engine {
namespace {

SndfileHandle Open(const std::filesystem::path& file) {
    SndfileHandle sound(file.c_str());
    if (sound.error() != SF_ERR_NO_ERROR) throw DataError(sound.strError());
    if (sound.channels() > 2) throw DataError("a sound has one or two channels");
    return sound;
}

}

AudioClip::AudioClip(std::filesystem::path soundFile) : file(std::move(soundFile)) {
    const SndfileHandle sound = Open(file);
    frames = sound.frames();
    channels = sound.channels();
    sampleRate = sound.samplerate();
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
    SndfileHandle sound = Open(file);
    // Floating-point files hold values of about -1 to 1, which would nearly all become 0 as
    // integers without scaling.
    sound.command(SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    std::vector<std::int16_t> samples(frames * channels);
    sound.read(samples.data(), std::ssize(samples));
    return samples;
}

}
