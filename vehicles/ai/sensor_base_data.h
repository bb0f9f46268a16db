/*
 * Holds what a sensor needs to cast: offsets for its start and direction, its reach, and the
 * layers that count as obstacles.
 */
#pragma once

#include "engine/core/asset.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"

namespace Data::Vehicle {

/// Both offsets are in world space.
class SensorBaseData final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<SensorBaseData>& type);

    engine::Vector3 positionOffset;
    // Added to the forward vector, not applied as a rotation.
    engine::Vector3 directionOffset;
    float range = 0;
    engine::LayerMask obstacleLayer;
};

}
