// The realistic strategy's steering, brakes, driving aids and aerodynamics.

#include <algorithm>

#include "engine/core/transform.h"
#include "vehicles/car/realistic_car_strategy.h"
#include "vehicles/vehicle_math.h"

namespace Logic::Vehicle::Car {

namespace {

/// How far the wheel hangs below its object, as a share of its suspension; 1 in the air.
float Travel(const engine::WheelCollider& wheel) {
    // Has to precede the read of the contact, which is dereferenced below.
    if (!wheel.IsGrounded()) return 1;
    const float depth = -wheel.GetTransform().PointToLocal(wheel.Contact()->point).y;
    // A contact 0.45 below the object, with radius 0.3 and suspension 0.3, gives (0.45 - 0.3) /
    // 0.3 = 0.5.
    return (depth - wheel.Radius()) / wheel.SuspensionDistance();
}

void PushAt(const engine::WheelCollider& wheel, engine::Rigidbody& body, float force) {
    const engine::Transform& place = wheel.GetTransform();
    // A wheel in the air gets no push, though its partner on the ground still does.
    if (wheel.IsGrounded()) body.AddForceAtPosition(place.Up() * force, place.Position());
}

}

void RealisticCarStrategy::ApplySteering(float dt) {
    const RealisticCarData& tuning = *data;
    const float lock = tuning.steeringCurve.Evaluate(FiniteOrZero(currentSpeed / tuning.maxSteeringSpeed));
    // A yaw of 0.5 rad/s takes 0.5 * 3.5 = 1.75 degrees off the target, so the wheels turn against
    // a spin even when the driver does not steer.
    const float counterSteer = carRigidbody->AngularVelocity().y * tuning.counterSteeringFactor;
    steeringAngle =
        Ease(steeringAngle, lock * steer * tuning.maxSteeringAngle - counterSteer, tuning.steeringSpeed, dt);
    for (const auto& wheel : steeringWheels) wheel->SetSteerAngle(steeringAngle);
    getSteerAngle(steeringAngle);
}

void RealisticCarStrategy::ApplyFootBrake() {
    brakeForce = FiniteOrZero(brake * data->maxBrakeTorque);
    // With a bias of 0.6, full braking at 3000 gives each rear wheel 1200 and each front wheel
    // 1800.
    for (const auto& wheel : rearWheels) wheel->SetBrakeTorque(FiniteOrZero(brakeForce * (1 - data->frontBrakeBias)));
    for (const auto& wheel : frontWheels) wheel->SetBrakeTorque(FiniteOrZero(brakeForce * data->frontBrakeBias));
    getBrakeForce(brakeForce);
}

void RealisticCarStrategy::ApplyHandbrake() {
    handbrakeForce = isHandbrakeActive ? FiniteOrZero(data->handBrakeTorque) : 0;
    if (!isHandbrakeActive) return;
    // Replaces the foot brake's torque, written just before, and does not add to it.
    for (const auto& wheel : handBrakeWheels) wheel->SetBrakeTorque(handbrakeForce);
    getBrakeForce(handbrakeForce);
}

void RealisticCarStrategy::ApplyTractionControl() {
    for (const auto& wheel : powerWheels) {
        const float slip = std::abs(wheel->ForwardSlip());
        if (slip <= data->maxSlipRatio) continue;
        // The factor comes to maxSlipRatio / slip: a slip of 0.4 against a limit of 0.2 halves the
        // torque.
        wheel->SetMotorTorque(FiniteOrZero(wheel->MotorTorque() * (1 - (slip - data->maxSlipRatio) / slip)));
    }
}

void RealisticCarStrategy::ApplyAbs() {
    for (const auto& wheel : allWheels) {
        // A held handbrake is meant to lock its wheels.
        if (isHandbrakeActive && std::ranges::find(handBrakeWheels, wheel) != handBrakeWheels.end()) continue;
        // The release lasts for one step, as the foot brake writes its torque again in the next.
        if (wheel->ForwardSlip() >= data->absThreshold) wheel->SetBrakeTorque(0);
    }
}

void RealisticCarStrategy::ApplyAntiRollBars() {
    // The wheels are paired by index, so uneven sides get no anti-roll force.
    if (leftWheels.size() != rightWheels.size()) return;
    for (std::size_t i = 0; i < leftWheels.size(); ++i) {
        // If the left wheel hangs at 0.8 and the right at 0.3, the force is 0.5 * 7000 = 3500 N,
        // down on the left and up on the right, which resists the lean to the right.
        const float force = FiniteOrZero((Travel(*leftWheels[i]) - Travel(*rightWheels[i])) * data->antiRollForce);
        PushAt(*leftWheels[i], *carRigidbody, -force);
        PushAt(*rightWheels[i], *carRigidbody, force);
    }
}

void RealisticCarStrategy::ApplyAerodynamics() {
    engine::Rigidbody& body = *carRigidbody;
    const float speedSquared = currentSpeed * currentSpeed;
    // Acts along the car's own down axis, not the world's. At 100 km/h it is 0.5 * 10000 = 5000 N,
    // and the drag below 3200 N.
    body.AddForce(-body.GetTransform().Up() * FiniteOrZero(data->downforceCoefficient * speedSquared));
    body.AddForce(-engine::Normalized(body.Velocity()) * FiniteOrZero(data->airDragCoefficient * speedSquared));
}

}
