#pragma once

#include "tools/art/models/model.h"

namespace art {

// The cars stand on the origin and have the same wheels and the same nodes:
//   Body, Bonnet, Boot, Cabin, BumperFront, BumperRear   in the material Paint
//   Glass, Trim, WheelFL, WheelFR, WheelRL, WheelRR
//   LampFront, LampHead, LampFog, LampBack, LampBrake, LampReverse,
//   IndicatorFL, IndicatorFR, IndicatorRL, IndicatorRR   each in a material of its own name

/// The player's car, meshed finely enough to show dents.
Model Saloon();
Model Taxi();
Model Van();
Model Hatchback();

/// Stands on the origin. MainRotor spins about y and TailRotor about x.
Model Helicopter();

}
