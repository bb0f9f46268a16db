/*
 * Sets up the realistic driving model and runs its fixed step. Initialize takes the wheels and the
 * body from the car, Activate applies the record to them, and Execute then measures the car,
 * drives, steers and brakes the wheels, lets the gearbox choose, and ends with the driving aids
 * and the outside forces. Initialize has to come before Activate, and the record has to be set by
 * then, since both wheel groups are looked up through it. Deactivate releases the wheels and
 * resets the driving state.
 */
#include "vehicles/car/realistic_car_strategy.h"

#include "engine/core/clock.h"
#include "engine/core/type_builder.h"

namespace Logic::Vehicle::Car {

namespace {

// Works on a copy of the wheel's own curve, so the stiffness is replaced and the rest of the
// friction's shape stays.
engine::SlipCurve WithStiffness(engine::SlipCurve curve, float stiffness) {
    curve.stiffness = stiffness;
    return curve;
}

void Tune(engine::WheelCollider& wheel, const Data::Vehicle::RealisticCarData& data) {
    wheel.SetMass(data.wheelMass);
    wheel.SetSuspensionDistance(data.suspensionDistance);
    wheel.SetRadius(data.wheelRadius);
    wheel.SetCenter(data.wheelCenter);
    wheel.SetDampingRate(data.wheelDampingRate);
    // The record has no target position, so the wheel's present one is read back and kept.
    wheel.SetSuspension({data.springStiffness, data.damperStrength, wheel.Suspension().targetPosition});
    wheel.SetForwardFriction(WithStiffness(wheel.ForwardFriction(), data.forwardFrictionStiffness));
    wheel.SetSidewaysFriction(WithStiffness(wheel.SidewaysFriction(), data.sidewaysFrictionStiffness));
}

}

void RealisticCarStrategy::Describe(engine::TypeBuilder<RealisticCarStrategy>& type) {
    using Self = RealisticCarStrategy;
    type.Base<CarStrategy>()
        .Field("data", &Self::data)
        .Field("onGearShift", &Self::onGearShift)
        .Field("getEngineRPM", &Self::getEngineRPM)
        .Field("getSpeed", &Self::getSpeed)
        .Field("getSteerAngle", &Self::getSteerAngle)
        .Field("getBrakeForce", &Self::getBrakeForce)
        .Field("handBrakeStatus", &Self::handBrakeStatus)
        .Field("neutralStatus", &Self::neutralStatus)
        .Field("cutoffStatus", &Self::cutoffStatus);
    type.State("currentGear", &Self::currentGear)
        .State("clutch", &Self::clutch)
        .State("currentEngineRPM", &Self::currentEngineRPM)
        .State("normalizedEngineRPM", &Self::normalizedEngineRPM)
        .State("currentSpeed", &Self::currentSpeed)
        .State("averageWheelRPM", &Self::averageWheelRPM)
        .State("averageWheelSlip", &Self::averageWheelSlip)
        .State("steeringAngle", &Self::steeringAngle)
        .State("brakeForce", &Self::brakeForce)
        .State("handbrakeForce", &Self::handbrakeForce)
        .State("torqueMultiplier", &Self::torqueMultiplier)
        .State("isHandbrakeActive", &Self::isHandbrakeActive)
        .State("isNeutral", &Self::isNeutral)
        .State("inCutoff", &Self::inCutoff)
        .State("isReverseGear", &Self::isReverseGear)
        .State("isStopped", &Self::isStopped)
        .State("allPowerWheelsGrounded", &Self::allPowerWheelsGrounded)
        .State("gearShiftDelay", &Self::gearShiftDelay)
        .State("cutoffTimer", &Self::cutoffTimer)
        .State("steer", &Self::steer)
        .State("throttle", &Self::throttle)
        .State("brake", &Self::brake)
        .State("originalThrottle", &Self::originalThrottle)
        .State("originalBrake", &Self::originalBrake)
        .State("powerWheels", &Self::powerWheels)
        .State("handBrakeWheels", &Self::handBrakeWheels)
        .State("rearWheels", &Self::rearWheels)
        .State("frontWheels", &Self::frontWheels)
        .State("rightWheels", &Self::rightWheels)
        .State("leftWheels", &Self::leftWheels)
        .State("steeringWheels", &Self::steeringWheels)
        .State("allWheels", &Self::allWheels)
        .State("carRigidbody", &Self::carRigidbody)
        .State("carTools", &Self::carTools);
    // Writing a property runs its setter with all that follows from it: a write to ManualGearShift
    // goes through Shift, which opens the clutch and starts the delay even for the gear already
    // engaged.
    type.Property("Throttle", &Self::Throttle, &Self::SetThrottle)
        .Property("Brake", &Self::Brake, &Self::SetBrake)
        .Property("Steer", &Self::Steer, &Self::SetSteer)
        .Property("HandBrake", &Self::HandBrake, &Self::SetHandBrake)
        .Property("IsNeutral", &Self::IsNeutral, &Self::SetIsNeutral)
        .Property("TorqueMultiplier", &Self::TorqueMultiplier, &Self::SetTorqueMultiplier)
        .Property("CarData", &Self::CarData, &Self::SetCarData)
        .Property("ManualGearShift", &Self::CurrentGear, &Self::SetManualGearShift)
        .Method("Shift", &Self::Shift);
}

void RealisticCarStrategy::Initialize(CarBase& drivenCar) {
    // Must come first, because it sets the car that the lines below read.
    CarStrategy::Initialize(drivenCar);
    carTools = car->GetCarTools();
    carRigidbody = car->CarRigidbody();
    steeringWheels = car->SteeringWheels();
    // The four sides are split by the body's centre of mass as it is now. Activate may move that
    // centre later, but it looks up the driven and handbraked wheels alone.
    rearWheels = carTools->GetWheels(*car, WheelSide::Rear);
    frontWheels = carTools->GetWheels(*car, WheelSide::Front);
    leftWheels = carTools->GetWheels(*car, WheelSide::Left);
    rightWheels = carTools->GetWheels(*car, WheelSide::Right);
    allWheels = carTools->GetAllWheels(*car);
}

void RealisticCarStrategy::Activate() {
    // A mended record must not find its wheels by the broken centre of mass that left it none.
    if (carTools->GetWheels(*car, data->powerWheels).empty()) carRigidbody->SetCenterOfMass(data->centerOfMass);

    // A wheel that is driven no longer would keep its last torque.
    const WheelList driven = carTools->GetWheels(*car, data->powerWheels);
    // With the same wheels as before, a repeated Activate leaves their torque alone. Otherwise the
    // whole old group is cleared, and those still driven get their torque back in the next
    // Execute.
    if (driven != powerWheels) {
        for (const auto& wheel : powerWheels) wheel->SetMotorTorque(0);
    }
    powerWheels = driven;
    handBrakeWheels = carTools->GetWheels(*car, data->handBrakeWheels);

    for (const auto& wheel : allWheels) Tune(*wheel, *data);
    carRigidbody->SetMass(data->carMass);
    // Moved last, after both groups have been looked up by the centre in force until now.
    carRigidbody->SetCenterOfMass(data->centerOfMass);
}

void RealisticCarStrategy::Execute() {
    const float dt = engine::Time().FixedStep();
    // Taken before the rest because the engine and the gearbox both depend on it. An empty group
    // counts as grounded.
    allPowerWheelsGrounded = std::ranges::all_of(powerWheels, [](const auto& wheel) { return wheel->IsGrounded(); });
    UpdateVehicleStats(dt);
    ApplyMotorTorque();
    ApplySteering(dt);
    ApplyFootBrake();
    ApplyHandbrake();
    // Runs after the torques are set, so a newly chosen gear and swapped pedals act from the next
    // step on.
    UpdateGearbox(dt);
    // The two aids reduce or clear torques set above; placed earlier, their work would be
    // overwritten.
    ApplyTractionControl();
    ApplyAbs();
    ApplyAntiRollBars();
    ApplyAerodynamics();
}

void RealisticCarStrategy::Deactivate() {
    for (const auto& wheel : allWheels) {
        wheel->SetMotorTorque(0);
        wheel->SetBrakeTorque(0);
    }
    currentSpeed = brakeForce = handbrakeForce = currentEngineRPM = steeringAngle = 0;
    // Written directly and not through Shift, which would raise the gear event and start a delay.
    // The torque multiplier keeps its value.
    currentGear = 1;
    clutch = 1;
    isHandbrakeActive = isNeutral = inCutoff = isReverseGear = isStopped = false;
    allPowerWheelsGrounded = true;
    gearShiftDelay = cutoffTimer = 0;
    steer = throttle = brake = originalThrottle = originalBrake = 0;
}

// Raises the event on each call, even if the value is unchanged. The wheels feel it in the next
// Execute.
void RealisticCarStrategy::SetHandBrake(bool value) {
    isHandbrakeActive = value;
    handBrakeStatus(value);
}

// While this is on, the driven wheels get no torque, the engine revs with the throttle and the
// automatic gearbox makes no choice.
void RealisticCarStrategy::SetIsNeutral(bool value) {
    isNeutral = value;
    neutralStatus(value);
}

}
