/*
 * Renders each effect and tune and writes it under its file name, at a peak that sets how loud it
 * is beside the others.
 */
#include "tools/art/sounds/sounds.h"

#include <string>

#include "tools/art/sounds/effects.h"
#include "tools/art/sounds/music.h"

namespace art {

void WriteSounds(const std::filesystem::path& folder) {
    const auto write = [&](const std::string& name, const Signal& signal, float peak) {
        signal.Write(folder / (name + ".wav"), peak);
    };
    // The three engine loops lie an octave apart and run more evenly as they rise.
    write("engine_idle", Engine(44, 1), 0.7f);
    write("engine_low", Engine(88, 0.7), 0.7f);
    write("engine_high", Engine(176, 0.5), 0.7f);
    write("backfire", Backfire(), 0.85f);
    write("horn", Horn(), 0.6f);
    write("skid", Skid(), 0.55f);
    write("nitrous_start", NitrousStart(), 0.75f);
    write("nitrous", Nitrous(), 0.7f);
    write("impact_1", Impact(0), 0.8f);
    write("impact_2", Impact(0.5), 0.85f);
    write("impact_3", Impact(1), 0.9f);
    write("rotor", Rotor(), 0.8f);
    write("jump", Jump(), 0.45f);
    write("ui_click", Click(), 0.45f);
    write("ui_show", Chime(587, 880), 0.4f);
    write("ui_hide", Chime(784, 523), 0.35f);
    int number = 0;
    // Files are numbered from 1 in the order of Tunes, so reordering the tunes changes which file
    // holds which.
    for (const Tune& tune : Tunes) write("music_" + std::to_string(++number), Perform(tune), 0.7f);
}

}
