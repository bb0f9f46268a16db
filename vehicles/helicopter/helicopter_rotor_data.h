/*
 * Holds the factors that turn engine force into rotor speed and engine sound.
 */
#pragma once

#include "engine/core/asset.h"

namespace Data::Vehicle {

class HelicopterRotorData final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<HelicopterRotorData>& type);

    float mainRotorSpeedMultiplier = 10;  ///< Degrees a second, per unit of engine force.
    float tailRotorSpeedMultiplier = 20;
    // Belongs to zero force, maxEnginePitch to full force.
    float minEnginePitch = 0.8f;
    float maxEnginePitch = 1.5f;
    float engineSoundResponse = 3;
    float volumeAdjustRate = 5;
};

}
