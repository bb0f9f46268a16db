#pragma once

#include <array>
#include <string_view>

#include "tools/art/sounds/signal.h"

namespace art {

/// A looping piece for santur, bass and tombak, written with one character a beat. Spaces only mark the bars.
struct Tune {
    double tonicHertz;
    std::array<int, 7> mode;  ///< Cents above the tonic.
    double beatSeconds;
    std::string_view melody;  ///< Degrees 1 to 9, 0 for the one below the tonic, and - to hold a note.
    std::string_view roots;   ///< The degree that the bass plays in each bar.
    std::string_view drum;    ///< One bar: D deep, t rim, r roll, . rest.
};

extern const std::array<Tune, 3> Tunes;

Signal Perform(const Tune& tune);

}
