/*
 * Synthesises the game's sound effects by layering harmonics, filtered noise, rings and pitch
 * slides. Gains within an effect matter only relative to each other, because the peak is set when
 * the sound is written. Loops may let a layer run past the end, since it wraps to the start; the
 * effects that are played once are made long enough to hold their layers and then faded at both
 * ends.
 */
#include "tools/art/sounds/effects.h"

#include <cmath>

namespace art {

namespace {

/// The first harmonics of a note, the nth at 1 / n^`rolloff`. Their phases are spread to keep the peak low.
double Harmonics(double cycles, int count, double rolloff) {
    double sum = 0;
    for (int n = 1; n <= count; ++n) sum += Sine(n * cycles + 0.13 * n * n) / std::pow(n, rolloff);
    return sum;
}

/// From 0 to 1 and back once a cycle; a higher `sharpness` shortens the pulse.
double Pulse(double cycles, double sharpness) {
    return std::pow(0.5 + 0.5 * Sine(cycles), sharpness);
}

}

Signal Engine(int firingHertz, double lope) {
    const double firing = firingHertz;
    Signal engine(2, [=](double t) {
        const double cycles = firing * t + 0.02 * Sine(7 * t) + 0.015 * Sine(3 * t);
        // Loudness varies over two and four firings, so at 44 Hz it wavers at 22 and 11 Hz, both
        // whole. The swing is at most 0.6 of `lope`, which keeps the factor positive up to 1.
        const double uneven = 1 + lope * (0.35 * Sine(cycles / 4) + 0.25 * Sine(cycles / 2));
        return uneven * Harmonics(cycles, 10, 1.15);
    });
    const auto exhaust = [=](double t) { return Pulse(firing * t, 3); };
    return engine.Add(Signal::Noise(2, 250 + 3 * firing, 1.6).Shaped(exhaust), 0.3);
}

Signal Horn() {
    return {1, [](double t) { return Harmonics(392 * t, 6, 1.2) + Harmonics(494 * t, 6, 1.3); }};
}

Signal Skid() {
    Signal squeal(2, [](double t) {
        return (0.8 + 0.2 * Sine(11 * t)) * Harmonics(780 * t + 0.5 * Sine(9 * t) + 0.2 * Sine(23 * t), 3, 2);
    });
    return squeal.Add(Signal::Noise(2, 860, 18), 0.9)
        .Add(Signal::Noise(2, 1320, 14), 0.4)
        .Add(Signal::Noise(2, 300, 1.5), 0.4);
}

Signal Nitrous() {
    const Signal flame = Signal::Noise(2, 140, 1.5).Shaped([](double t) { return 1 + 0.3 * Sine(27 * t); });
    return Signal::Noise(2, 650, 1.2).Add(flame, 1.2).Add(Signal::Noise(2, 2600, 2.5), 0.25);
}

Signal Rotor() {
    constexpr int BladeHertz = 13;
    // The slide lasts 6 * 0.012 = 0.072 s and so fits into the 0.077 s between two blades.
    const Signal slap = Signal(1.0 / BladeHertz).Add(Signal::Slide(170, 70, 0.012));
    Signal rotor =
        Signal::Noise(2, 320, 1.4).Shaped([](double t) { return 0.08 + 0.4 * Pulse(BladeHertz * t + 0.15, 5); });
    // Each start is worked out from the blade's number rather than by adding rounded steps, so the
    // 26 slaps don't drift over the two seconds.
    for (int blade = 0; blade < 2 * BladeHertz; ++blade) rotor.Add(slap, 1.6, static_cast<double>(blade) / BladeHertz);
    const Signal turbine(2, [](double t) { return Harmonics(78 * t, 4, 1) + 0.12 * Sine(1170 * t); });
    return rotor.Add(turbine, 0.12);
}

Signal Backfire() {
    const Signal pop = Signal::Noise(0.3, 700, 0.9).Decayed(0.02).Add(Signal::Slide(190, 55, 0.045), 1.8);
    // The last pop ends at 0.19 + 0.3 = 0.49 s. In a shorter signal its tail would wrap round to
    // the beginning.
    return Signal(0.5).Add(pop).Add(pop, 0.4, 0.085).Add(pop, 0.15, 0.19).Faded();
}

Signal NitrousStart() {
    Signal rush = Signal::Noise(0.9, 3200, 1.5).Decayed(0.07);
    for (int band = 0; band < 5; ++band) {
        // Each band swells 0.1 s after the one below it and is 1.5 times as high, from 300 Hz at
        // 0.1 s to about 1519 Hz at 0.5 s, which makes the rush climb.
        const auto swell = [=](double t) { return std::exp(-std::pow((t - 0.1 - 0.1 * band) / 0.13, 2)); };
        rush.Add(Signal::Noise(0.9, 300 * std::pow(1.5, band), 3).Shaped(swell), 1 - 0.15 * band);
    }
    return rush.Add(Signal::Slide(140, 55, 0.1), 2).Faded();
}

Signal Impact(double weight) {
    const double pitch = 1.35 - 0.5 * weight;
    const double length = 0.6 + weight;
    Signal impact = Signal::Noise(length, 900 * pitch, 0.9).Decayed(0.03 + 0.07 * weight);
    impact.Add(Signal::Slide(150 * pitch, 50 * pitch, 0.06 + 0.05 * weight), 2.6);
    // Sheet metal rings in modes that are no multiples of each other.
    for (const double mode : {233.0, 377.0, 541.0, 829.0, 1213.0}) {
        // Higher modes die sooner: the one at 1213 rings 0.44 times as long as the one at 233.
        impact.Add(Signal::Ring(mode * pitch, (0.05 + 0.06 * weight) * std::sqrt(233 / mode)), 0.5);
    }
    // A weight of 0 gives no shards, 0.5 gives five and 1 gives nine. The ninth still has a gain
    // of 0.3 - 0.2 = 0.1.
    for (int shard = 0; shard < 9 * weight; ++shard) {
        impact.Add(Signal::Ring(3100 + 900 * Sine(0.37 * shard), 0.025), 0.3 - 0.025 * shard,
                   0.1 + 0.055 * shard + 0.02 * Sine(0.41 * shard));
    }
    return impact.Faded();
}

Signal Jump() {
    return Signal::Slide(190, 620, 0.07).Add(Signal::Slide(380, 1240, 0.05), 0.2).Faded();
}

Signal Click() {
    return Signal(0.12).Add(Signal::Slide(1000, 620, 0.014)).Add(Signal::Ring(1900, 0.005), 0.3).Faded();
}

Signal Chime(double firstHertz, double secondHertz) {
    const auto note = [](double hertz) { return Signal::Ring(hertz, 0.06).Add(Signal::Ring(4 * hertz, 0.012), 0.2); };
    // The second note ends at 0.075 + 0.36 = 0.435 s, before the closing fade begins at 0.45 s.
    return Signal(0.48).Add(note(firstHertz), 0.8).Add(note(secondHertz), 1, 0.075).Faded();
}

}
