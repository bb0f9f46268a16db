/*
 * Generates and mixes sampled sound. The factories make noise, rings and slides; Add mixes one
 * signal into another in place, while the shaping methods leave their signal alone and return a
 * changed copy. Levels may go beyond 1 along the way, since Write scales the result to the wanted
 * peak.
 */
#include "tools/art/sounds/signal.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <stdexcept>

#include <sndfile.hh>

namespace art {

namespace {

constexpr double Turn = 2 * std::numbers::pi;
/// After this many decay times a sound is 52 dB down.
constexpr double DecaysToSilence = 6;

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SampleRate));
}

}

double Sine(double cycles) {
    return std::sin(Turn * cycles);
}

Signal::Signal(double seconds) : samples(SampleCount(seconds)) {}

Signal::Signal(double seconds, const Wave& wave) : Signal(seconds) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(wave(static_cast<double>(i) / SampleRate));
    }
}

Signal Signal::Noise(double seconds, double hertz, double resonance) {
    Signal noise(seconds);
    // Tuning coefficient of a state-variable filter, whose `low` and `band` carry over from sample
    // to sample.
    const double tuning = 2 * Sine(hertz / SampleRate / 2);
    double low = 0;
    double band = 0;
    double energy = 0;
    // The first lap only brings the filter to the state in which the second one ends.
    for (int lap = 0; lap < 2; ++lap) {
        // Both laps need the same random numbers, or the end would not lead into the start.
        // Seeding by frequency also makes every run alike, and gives layers at different whole
        // frequencies different noise.
        std::mt19937 random(static_cast<unsigned>(hertz));
        energy = 0;
        for (float& sample : noise.samples) {
            const double white = static_cast<double>(random()) / std::mt19937::max() - 0.5;
            low += tuning * band;
            band += tuning * (white - low - band / resonance);
            sample = static_cast<float>(band);
            energy += band * band;
        }
    }
    // Brings the mean square to 0.5, that of a full sine: a mean square of 0.02 gets a gain of 5.
    return Signal(seconds).Add(noise, std::sqrt(0.5 * static_cast<double>(noise.samples.size()) / energy));
}

Signal Signal::Ring(double hertz, double decay) {
    Signal ring(DecaysToSilence * decay);
    // One complex multiplication per sample both turns and shrinks the phasor. Its imaginary part
    // is the sine, which starts at 0.
    const std::complex step = std::polar(std::exp(-1 / (decay * SampleRate)), Turn * hertz / SampleRate);
    std::complex<double> phasor = 1;
    for (float& sample : ring.samples) {
        sample = static_cast<float>(phasor.imag());
        phasor *= step;
    }
    return ring;
}

Signal Signal::Slide(double fromHertz, double toHertz, double decay) {
    return {DecaysToSilence * decay, [=](double t) {
                const double level = std::exp(-t / decay);
                // The phase is the integral of the falling frequency. Sliding from 170 to 70 Hz
                // with a decay of 0.012 s, the pitch has come down to 70 + 100 / e, about 107 Hz,
                // after 0.012 s.
                return level * Sine(toHertz * t + (fromHertz - toHertz) * decay * (1 - level));
            }};
}

Signal& Signal::Add(const Signal& other, double gain, double atSeconds) {
    // This signal must hold at least one sample and the time must not be negative. `other` may be
    // longer, in which case it laps over itself.
    std::size_t at = SampleCount(atSeconds) % samples.size();
    for (const float sample : other.samples) {
        samples[at] += static_cast<float>(gain) * sample;
        if (++at == samples.size()) at = 0;
    }
    return *this;
}

Signal Signal::Shaped(const Wave& envelope) const {
    Signal shaped = *this;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        shaped.samples[i] *= static_cast<float>(envelope(static_cast<double>(i) / SampleRate));
    }
    return shaped;
}

Signal Signal::Decayed(double decay) const {
    return Shaped([=](double t) { return std::exp(-t / decay); });
}

Signal Signal::Faded() const {
    const double end = static_cast<double>(samples.size() - 1) / SampleRate;
    // Rises over the first 2 ms and falls over the last 30 ms, which avoids clicks.
    return Shaped([=](double t) { return std::min({1.0, t / 0.002, (end - t) / 0.03}); });
}

Signal Signal::Echoed() const {
    Signal hall = *this;
    for (const double delay : {0.043, 0.097, 0.163, 0.251, 0.373})
        hall.Add(*this, 0.24 * std::exp(-delay / 0.25), delay);
    return hall;
}

void Signal::Write(const std::filesystem::path& file, float peak) const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // With samples from -1.6 to 1.2 and a peak of 0.8 the gain is 0.5. The sound must not be
    // silent, as this divides by its largest sample.
    const float gain = peak / std::max(-lowest, highest);
    const Signal scaled = Shaped([=](double) { return gain; });

    SndfileHandle wav(file.string(), SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, SampleRate);
    const auto count = static_cast<sf_count_t>(samples.size());
    if (wav.write(scaled.samples.data(), count) != count) throw std::runtime_error("cannot write " + file.string());
}

}
