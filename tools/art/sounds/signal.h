#pragma once

#include <filesystem>
#include <functional>
#include <vector>

namespace art {

inline constexpr int SampleRate = 44100;

/// Takes seconds since the start.
using Wave = std::function<double(double)>;

/// A sine wave after this many cycles.
double Sine(double cycles);

/// Mono sound, treated as a ring: what runs past the end comes back at the start, so loops have no seam.
class Signal {
public:
    /// Silence.
    explicit Signal(double seconds);
    Signal(double seconds, const Wave& wave);

    /// Noise in a band, at about the loudness of a full sine. A higher `resonance` narrows the band.
    static Signal Noise(double seconds, double hertz, double resonance);
    /// A sine that dies away by a factor of e in `decay` seconds.
    static Signal Ring(double hertz, double decay);
    /// A dying sine whose pitch slides from one frequency toward another, as fast as it fades.
    static Signal Slide(double fromHertz, double toHertz, double decay);

    Signal& Add(const Signal& other, double gain = 1, double atSeconds = 0);

    Signal Shaped(const Wave& envelope) const;
    Signal Decayed(double decay) const;
    /// Starts and ends at zero, for a sound that is played once.
    Signal Faded() const;
    /// With the reflections of a small hall.
    Signal Echoed() const;

    /// Writes 16-bit WAV whose largest sample is `peak`. Throws if the file cannot be written.
    void Write(const std::filesystem::path& file, float peak) const;

private:
    std::vector<float> samples;
};

}
