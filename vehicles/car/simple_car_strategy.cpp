/*
 * Turns the stored driver inputs into motor torque, brake torque and steering angle on the wheel
 * colliders. `Activate` must come first, as it looks up the wheel lists and the rigid body that
 * the other steps use. Each `Execute` then measures the speed, drives, brakes and steers, and
 * reports speed, engine speed and brake torque through events. Torque and steering are eased from
 * step to step, so their last values are kept as state, and `Deactivate` clears them.
 */
#include "vehicles/car/simple_car_strategy.h"

#include "engine/core/clock.h"
#include "engine/core/type_builder.h"
#include "vehicles/vehicle_math.h"

namespace Logic::Vehicle::Car {

void SimpleCarStrategy::Describe(engine::TypeBuilder<SimpleCarStrategy>& type) {
    type.Base<CarStrategy>()
        .Field("data", &SimpleCarStrategy::data)
        .Field("getSpeed", &SimpleCarStrategy::getSpeed)
        .Field("getEngineRPM", &SimpleCarStrategy::getEngineRPM)
        .Field("getBrakeForce", &SimpleCarStrategy::getBrakeForce)
        .State("currentSpeed", &SimpleCarStrategy::currentSpeed)
        .State("normalizedSpeed", &SimpleCarStrategy::normalizedSpeed)
        .State("currentRpm", &SimpleCarStrategy::currentRpm)
        .State("engineTorque", &SimpleCarStrategy::engineTorque)
        .State("steerAngle", &SimpleCarStrategy::steerAngle)
        .State("brakeTorque", &SimpleCarStrategy::brakeTorque)
        .State("powerWheels", &SimpleCarStrategy::powerWheels)
        .State("brakeWheels", &SimpleCarStrategy::brakeWheels)
        .State("steeringWheels", &SimpleCarStrategy::steeringWheels)
        .State("handBrakeWheels", &SimpleCarStrategy::handBrakeWheels)
        .State("allWheels", &SimpleCarStrategy::allWheels)
        .State("carRigidbody", &SimpleCarStrategy::carRigidbody)
        .State("carTools", &SimpleCarStrategy::carTools)
        .Property("Throttle", &SimpleCarStrategy::Throttle, &SimpleCarStrategy::SetThrottle)
        .Property("Brake", &SimpleCarStrategy::Brake, &SimpleCarStrategy::SetBrake)
        .Property("Steer", &SimpleCarStrategy::Steer, &SimpleCarStrategy::SetSteer)
        .Property("HandBrake", &SimpleCarStrategy::HandBrake, &SimpleCarStrategy::SetHandBrake);
}

// Wheel sides, masses and the center of mass are read from the data only here, so a change to them
// takes effect at the next activation. Torques, speed limits and lerp speeds are read in every
// step. `carTools` has to be set before the wheel lookups that go through it.
void SimpleCarStrategy::Activate() {
    carTools = car->GetCarTools();
    powerWheels = carTools->GetWheels(*car, data->powerWheels);
    brakeWheels = carTools->GetWheels(*car, data->brakeWheels);
    handBrakeWheels = carTools->GetWheels(*car, data->handBrakeWheels);
    steeringWheels = car->SteeringWheels();
    allWheels = carTools->GetAllWheels(*car);

    carRigidbody = car->CarRigidbody();
    carRigidbody->SetCenterOfMass(data->centerOfMass);
    carRigidbody->SetMass(data->mass);
    for (const auto& wheel : allWheels) wheel->SetMass(data->wheelMass);
}

void SimpleCarStrategy::Execute() {
    const float dt = engine::Time().FixedStep();
    // This goes first because the motor cut-off and the steering reduction both read
    // `currentSpeed`.
    UpdateSpeeds();
    ApplyMotorTorque(dt);
    ApplyBrakes();
    ApplySteering(dt);
}

void SimpleCarStrategy::Deactivate() {
    for (const auto& wheel : allWheels) {
        wheel->SetBrakeTorque(0);
        wheel->SetMotorTorque(0);
    }
    // Clearing the eased values makes the next activation build up torque and steering from zero
    // instead of resuming the old ones.
    currentSpeed = currentRpm = engineTorque = steerAngle = brakeTorque = 0;
}

void SimpleCarStrategy::UpdateSpeeds() {
    currentSpeed = RoadSpeed(*carRigidbody);
    getSpeed(currentSpeed);
    // With the defaults, 75 km/h is half of `maxRpmSpeed` and gives 3500 rpm.
    currentRpm = data->maxRpm * engine::InverseLerp(0, data->maxRpmSpeed, currentSpeed);
    getEngineRPM(currentRpm);
}

void SimpleCarStrategy::ApplyMotorTorque(float dt) {
    // At the speed limit only the target drops to zero, so the torque fades out through `Ease` and
    // is not cut at once. Below it, half throttle with the default 400 aims for 200 on each power
    // wheel.
    const float target = currentSpeed >= data->maxSpeed ? 0 : throttle * data->maxEngineTorque;
    engineTorque = Ease(engineTorque, target, data->torqueApplicationLerpSpeed, dt);
    for (const auto& wheel : powerWheels) wheel->SetMotorTorque(engineTorque);
}

void SimpleCarStrategy::ApplyBrakes() {
    // The foot brake need not reach these, and nothing else would release them.
    for (const auto& wheel : handBrakeWheels) wheel->SetBrakeTorque(0);

    brakeTorque = brake * data->maxBrakeTorque;
    for (const auto& wheel : brakeWheels) wheel->SetBrakeTorque(brakeTorque);
    getBrakeForce(brakeTorque);

    if (!handBrake) return;
    // This must come after the foot brake, because it replaces that torque on shared wheels and
    // does not add to it. With the defaults, a brake input of 0.25 puts 500 on all wheels, and the
    // handbrake then sets the rear ones to 1000.
    for (const auto& wheel : handBrakeWheels) wheel->SetBrakeTorque(data->maxHandBrakeTorque);
    getBrakeForce(data->maxHandBrakeTorque);
}

void SimpleCarStrategy::ApplySteering(float dt) {
    // A `maxSpeed` of zero leaves this division without a finite result, which must not reach the
    // steering angle.
    normalizedSpeed = FiniteOrZero(currentSpeed / data->maxSpeed);
    // With the defaults, 50 km/h leaves half of the lock, so 15 of 30. From 60 km/h on the factor
    // stays at 0.4 and the lock at 12.
    const float lock = std::max(data->minSteeringReductionFactor, 1 - normalizedSpeed) * data->maxSteeringAngle;
    steerAngle = Ease(steerAngle, steer * lock, data->steeringLerpSpeed, dt);
    for (const auto& wheel : steeringWheels) wheel->SetSteerAngle(steerAngle);
}

}
