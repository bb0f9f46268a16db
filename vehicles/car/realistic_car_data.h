#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/core/curve.h"
#include "vehicles/car/wheel_side.h"

namespace Data::Vehicle {

/// Torques are in N m, speeds in km/h, rates in 1/s and times in seconds.
class RealisticCarData final : public engine::Asset {
public:
    using WheelSide = Logic::Vehicle::Car::WheelSide;

    static void Describe(engine::TypeBuilder<RealisticCarData>& type);

    float maxEngineTorque = 400;  ///< For each driven wheel.
    float maxEngineRPM = 7000;
    float cutoffRPM = 6800;  ///< Where the rev limiter cuts in.
    float minEngineRPM = 1000;
    float rpmRate = 3;
    float cutoffTimer = 0.3f;
    float cutoffRPMOffset = 1000;  ///< A cut pulls the engine this far below `cutoffRPM`.
    /// The share of the torque, over the range of the engine's speed.
    engine::Curve torqueCurve{{{0, 0.2f}, {0.1f, 0.4f}, {0.3f, 0.8f}, {0.5f, 1}, {0.7f, 0.9f}, {1, 0.5f}}};

    std::vector<float> gears{-4, 3.83f, 2.36f, 1.67f, 1.312f, 1};  ///< Reverse comes first.
    float excessiveTorqueReductionFactor = 1.4f;
    float finalDriveRatio = 3.56f;
    float shiftUpRPM = 6440;
    float shiftDownRPM = 2300;
    float gearShiftingRPM = 3500;  ///< What the engine heads for while the clutch is open.
    float gearShiftDelay = 0.5f;
    float clutchEngageSpeed = 2;
    float gearChangeSlipLimit = 0.2f;
    bool manualShift = false;
    WheelSide powerWheels = WheelSide::Front;

    float suspensionDistance = 0.3f;
    float springStiffness = 35000;
    float damperStrength = 4500;
    float wheelDampingRate = 0.25f;
    float antiRollForce = 7000;
    float wheelMass = 20;
    float carMass = 1150;

    float maxSteeringAngle = 30;
    float downforceCoefficient = 0.5f;  ///< Newtons per (km/h)², as is the drag.
    float airDragCoefficient = 0.32f;
    float steeringSpeed = 2;
    float maxSteeringSpeed = 143;
    /// The share of the lock, by speed over `maxSteeringSpeed`.
    engine::Curve steeringCurve{{{0, 1}, {0.4f, 0.85f}, {0.7f, 0.7f}, {1, 0.6f}}};
    float forwardFrictionStiffness = 1;
    float sidewaysFrictionStiffness = 1;
    float maxBrakeTorque = 3000;
    float handBrakeTorque = 1000;
    WheelSide handBrakeWheels = WheelSide::Rear;
    float frontBrakeBias = 0.6f;
    float maxSlipRatio = 0.2f;
    float absThreshold = 0.2f;
    float counterSteeringFactor = 3.5f;  ///< Degrees per rad/s of yaw.
    engine::Vector3 centerOfMass{0, 0.25f, 0};
    float wheelRadius = 0.3f;
    engine::Vector3 wheelCenter{0, 0.15f, 0};
};

}
