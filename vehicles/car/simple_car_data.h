#pragma once

#include "engine/core/asset.h"
#include "vehicles/car/wheel_side.h"

namespace Data::Vehicle {

/// Torques are in N m for each wheel, speeds in km/h and rates in 1/s.
class SimpleCarData final : public engine::Asset {
public:
    using WheelSide = Logic::Vehicle::Car::WheelSide;

    static void Describe(engine::TypeBuilder<SimpleCarData>& type);

    float maxEngineTorque = 400;
    float maxBrakeTorque = 2000;
    float maxHandBrakeTorque = 1000;
    float torqueApplicationLerpSpeed = 6;
    float maxRpm = 7000;
    float maxSpeed = 100;     ///< No drive from here on.
    float maxRpmSpeed = 150;  ///< Where the engine shows `maxRpm`.

    float steeringLerpSpeed = 6;
    float maxSteeringAngle = 30;
    float minSteeringReductionFactor = 0.4f;  ///< The share of the lock that is kept at any speed.
    WheelSide powerWheels = WheelSide::Front;
    WheelSide brakeWheels = WheelSide::All;
    WheelSide handBrakeWheels = WheelSide::Rear;

    engine::Vector3 centerOfMass;
    float wheelMass = 20;
    float mass = 1150;
};

}
