/*
 * Renders short looping pieces from text scores, in which a character's position is its time.
 * Melody, bass and drum are mixed into one signal exactly as long as the melody, so notes that
 * ring past the end sound on at the start of the loop. The melody must go in first, because the
 * echo is applied to everything mixed so far and the bass and drum are meant to stay dry.
 */
#include "tools/art/sounds/music.h"

#include <cmath>
#include <map>
#include <string>

namespace art {

namespace {

constexpr std::array Mahur{0, 200, 400, 500, 700, 900, 1100};
constexpr std::array Shur{0, 150, 300, 500, 700, 800, 1000};
constexpr std::array Esfahan{0, 200, 300, 500, 700, 830, 1090};

/// Degree 1 is the tonic and degree 8 its octave.
double Pitch(const Tune& tune, int degree) {
    // Adding 6 keeps the division on non-negative numbers: degree 0 gives 6, which is step 6 of
    // octave -1, and degree 8 gives 14, which is step 0 of octave 1. Degree 5 in Mahur is 700
    // cents up, so 349.23 Hz becomes about 523 Hz.
    const int steps = degree + 6;
    const int octave = steps / 7 - 1;
    return tune.tonicHertz * std::exp2(octave + tune.mode.at(steps % 7) / 1200.0);
}

/// Two strings a shade apart, whose higher partials die first.
Signal Santur(double hertz) {
    Signal note(2.4);
    for (int n = 1; n <= 7; ++n) {
        for (const double detune : {0.9988, 1.0012}) {
            note.Add(Signal::Ring(hertz * n * detune, 0.38 / std::pow(n, 0.7)), 0.5 / std::pow(n, 1.25));
        }
    }
    return note;
}

Signal Bass(double hertz) {
    return Signal::Ring(hertz, 0.3).Add(Signal::Ring(2 * hertz, 0.18), 0.5).Add(Signal::Ring(3 * hertz, 0.08), 0.25);
}

void PlayMelody(Signal& mix, const Tune& tune, const std::string& beats) {
    std::map<char, Signal> notes;
    // Each note sums fourteen rings, so the ten degrees are rendered once and reused. Any other
    // character in the melody makes the lookup below throw.
    for (char degree = '0'; degree <= '9'; ++degree) notes.emplace(degree, Santur(Pitch(tune, degree - '0')));

    for (std::size_t beat = 0; beat < beats.size(); ++beat) {
        if (beats[beat] == '-') continue;
        const Signal& note = notes.at(beats[beat]);
        const double start = static_cast<double>(beat) * tune.beatSeconds;
        // The first beat of each bar is accented; the drum pattern's length gives the bar's.
        mix.Add(note, beat % tune.drum.size() == 0 ? 1 : 0.78, start);
        // A santur holds a long note by striking it again and again.
        if (beats.compare(beat + 1, 2, "--") != 0) continue;
        // Strokes fall 1, 1.5 and 2 beats after the note, with gains 0.34, 0.28 and 0.22, so they
        // stay within the two held beats.
        for (int stroke = 2; stroke < 5; ++stroke)
            mix.Add(note, 0.46 - 0.06 * stroke, start + stroke * tune.beatSeconds / 2);
    }
}

void PlayBass(Signal& mix, const Tune& tune, double barSeconds) {
    double start = 0;
    for (const char root : tune.roots) {
        // Two octaves below the melody's degree; the second half of the bar answers an octave
        // higher.
        const double hertz = Pitch(tune, root - '0') / 4;
        mix.Add(Bass(hertz), 0.55, start).Add(Bass(2 * hertz), 0.3, start + barSeconds / 2);
        start += barSeconds;
    }
}

Signal DrumBar(const Tune& tune, double barSeconds) {
    const Signal deep = Signal::Slide(150, 75, 0.07);
    const Signal rim = Signal::Noise(0.12, 2400, 2).Decayed(0.012).Add(Signal::Ring(720, 0.018));
    // A stroke that outlasts the bar wraps to its start. As every bar is the same, that is just
    // where the previous bar's tail belongs.
    Signal bar(barSeconds);
    double start = 0;
    for (const char stroke : tune.drum) {
        if (stroke == 'D') bar.Add(deep, 0.75, start);
        if (stroke == 't') bar.Add(rim, 0.24, start);
        if (stroke == 'r') bar.Add(rim, 0.1, start).Add(rim, 0.13, start + tune.beatSeconds / 2);
        start += tune.beatSeconds;
    }
    return bar;
}

}

// Each melody has as many bars as there are roots, here 16, and each bar as many characters as the
// drum pattern. The first piece thus lasts 16 * 6 * 0.19 = 18.24 s.
const std::array<Tune, 3> Tunes{{
    {349.23, Mahur, 0.19,
     "1-35-5 654543 4-24-4 543--- 1-35-5 678765 4-32-3 1--1-5 "
     "8-88-7 6-66-5 456543 2--234 5-58-7 654543 432321 1-----",
     "1141145114251451", "Dr.tDt"},
    {392.00, Shur, 0.21,
     "1-23-4 4-34-- 543432 321--- 1-23-4 5-65-4 343232 1--101 "
     "5-57-7 876765 4-46-6 654--- 345543 234432 123210 1-----",
     "1441143151443401", "D.rtDt"},
    {329.63, Esfahan, 0.18,
     "1-321-35 5-654--- 4-543-23 2-101--- 1-321-35 8-765--- 654-543- 232-1--- "
     "5-8-878- 9-876-5- 4-6-656- 5-432--- 3-543-21 4-654-32 3-212-0- 1-------",
     "1451154114451451", "Dt.tD.tr"},
}};

Signal Perform(const Tune& tune) {
    std::string beats(tune.melody);
    std::erase(beats, ' ');
    const double barSeconds = static_cast<double>(tune.drum.size()) * tune.beatSeconds;

    Signal mix(static_cast<double>(beats.size()) * tune.beatSeconds);
    PlayMelody(mix, tune, beats);
    mix = mix.Echoed();
    PlayBass(mix, tune, barSeconds);
    const Signal drum = DrumBar(tune, barSeconds);
    for (std::size_t bar = 0; bar < tune.roots.size(); ++bar) mix.Add(drum, 1, static_cast<double>(bar) * barSeconds);
    return mix;
}

}
