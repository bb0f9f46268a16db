#pragma once

#include "engine/core/asset.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"

namespace Data::Vehicle {

/// Rates are in 1/s. Thrust and yaw torque are per kilogram, at full stick.
class HelicopterData final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<HelicopterData>& type);

    float maxEngineForce = 500;  ///< Carries the weight by itself.
    float minEngineForce = 100;  ///< Idle: the engine counts as running only above it.
    float engineResponseRate = 2;
    float engineForceIncreaseRate = 10;

    float maxForwardForce = 25;
    float maxSideForce = 15;
    float movementResponseRate = 2;
    float airResistance = 0.2f;
    float movementLiftPenalty = 0.2f;  ///< The share of the lift that full stick costs.

    float maxTurnForce = 2;
    float forwardTurnReduction = 0.5f;
    float turnReductionCoefficient = 2;  ///< Brakes the spin while there is no yaw input.

    float maxHeight = 100;
    float liftDecreaseStartHeight = 80;
    float baseLiftForce = 15;  ///< Newtons to climb with, per unit of engine force. They fade out toward the ceiling.

    float groundCheckDistance = 3;
    engine::Vector3 groundCheckOffset;
    engine::LayerMask groundLayer;

    float stabilizationStrength = 3;
    float maxTiltAngle = 30;
    float tiltResponseRate = 2;

    float angularDrag = 0.8f;
    float drag = 0.5f;
    float mass = 500;
    float maxAngularVelocity = 5;
    engine::Vector3 centerOfMass;
};

}
