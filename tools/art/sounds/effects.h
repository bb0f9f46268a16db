#pragma once

#include "tools/art/sounds/signal.h"

namespace art {

// Loops. Their frequencies are whole hertz and their lengths whole seconds, so each ends where it began.

/// `firingHertz` is the fundamental, a multiple of 4. `lope`, 0 to 1, is how unevenly the cylinders fire.
Signal Engine(int firingHertz, double lope);
Signal Horn();
Signal Skid();
Signal Nitrous();
Signal Rotor();

// Played once.

Signal Backfire();
Signal NitrousStart();
/// `weight` runs from 0, a knock, to 1, a crash.
Signal Impact(double weight);
Signal Jump();
Signal Click();
/// Two soft notes, one after the other.
Signal Chime(double firstHertz, double secondHertz);

}
