/*
 * Flies a helicopter's rigid body from stored stick inputs, one fixed step at a time. OnFixedStep
 * first senses ground and height, then moves the engine force and smooths the movement input,
 * because the force methods after it read those results. An idle engine ends the step before any
 * force is applied, and on the ground only lift acts. Height and engine force go out through
 * events in each step, whether or not the engine runs.
 */
#include "vehicles/helicopter/helicopter_controller.h"

#include "engine/core/type_builder.h"
#include "engine/physics/casts.h"
#include "vehicles/vehicle_math.h"

namespace Logic::Vehicle::Helicopter {

using engine::ForceMode;
using engine::Quaternion;
using engine::Vector3;

namespace {

/// Along the chord and the shorter way.
Quaternion Blend(Quaternion from, Quaternion to, float fraction) {
    // A quaternion and its negative are the same rotation, so a negative dot product is flipped to
    // avoid the long way round. The linear blend shortens the quaternion, hence the normalizing.
    return glm::normalize(engine::Lerp(from, glm::dot(from, to) < 0 ? -to : to, fraction));
}

}

void HelicopterController::Describe(engine::TypeBuilder<HelicopterController>& type) {
    type.Field("data", &HelicopterController::data)
        .Field("rb", &HelicopterController::rb)
        .Field("getCurrentHeight", &HelicopterController::getCurrentHeight)
        .Field("getCurrentEngineForce", &HelicopterController::getCurrentEngineForce)
        .Field("getNormalizedEngineForce", &HelicopterController::getNormalizedEngineForce)
        .State("currentEngineForce", &HelicopterController::currentEngineForce)
        .State("targetRotation", &HelicopterController::targetRotation)
        .State("isGrounded", &HelicopterController::isGrounded)
        .State("currentHeight", &HelicopterController::currentHeight)
        .State("smoothedMovementInput", &HelicopterController::smoothedMovementInput)
        .State("helicopterTransform", &HelicopterController::helicopterTransform)
        .Property("MovementInput", &HelicopterController::MovementInput, &HelicopterController::SetMovementInput)
        .Property("TurnInput", &HelicopterController::TurnInput, &HelicopterController::SetTurnInput)
        .Property("LiftInput", &HelicopterController::LiftInput, &HelicopterController::SetLiftInput)
        .Property("ForceMultiplier", &HelicopterController::ForceMultiplier, &HelicopterController::SetForceMultiplier)
        .Property("IsEngineRunning", &HelicopterController::IsEngineRunning)
        .Property("IsHeightExceeded", &HelicopterController::IsHeightExceeded);
}

void HelicopterController::OnEnable() {
    helicopterTransform = rb->GetTransform();
    // Starting from the present attitude keeps Stabilize from swinging the body toward a stale
    // target.
    targetRotation = helicopterTransform->Rotation();
    rb->SetCenterOfMass(data->centerOfMass);
    rb->SetMaxAngularVelocity(data->maxAngularVelocity);
    rb->SetUseGravity(true);
    rb->SetLinearDamping(data->drag);
    rb->SetAngularDamping(data->angularDrag);
    rb->SetMass(data->mass);
}

void HelicopterController::OnDisable() {
    // Exactly the minimum counts as not running, so after enabling again the engine needs lift
    // input before it carries anything.
    currentEngineForce = data->minEngineForce;
}

void HelicopterController::OnFixedStep(float dt) {
    CheckGround();
    UpdateHeight();
    UpdateEngine(dt);
    // Closes a fraction of the gap: at a step of 0.02 s and a rate of 2, 4% of what remains.
    smoothedMovementInput = engine::Lerp(smoothedMovementInput, movementInput, dt * data->movementResponseRate);
    if (!IsEngineRunning()) return;

    ApplyLift();
    KeepUnderCeiling();
    // Lift has already been applied, so the body can take off, but the stick cannot push or turn
    // it while it stands.
    if (isGrounded) return;

    ApplyMovement();
    ApplyTurning();
    Stabilize(dt);
}

void HelicopterController::OnDrawDebug(engine::DebugDrawing& drawing) {
    const Vector3 origin = GroundRayOrigin();
    drawing.Line(origin, origin - engine::WorldUp * data->groundCheckDistance, {1, 0, 0, 1});
}

Vector3 HelicopterController::GroundRayOrigin() const {
    // The offset is added in world axes and does not turn with the body.
    return rb->GetTransform().Position() + data->groundCheckOffset;
}

void HelicopterController::CheckGround() {
    isGrounded =
        engine::CastRay(GroundRayOrigin(), -engine::WorldUp, data->groundCheckDistance, data->groundLayer).has_value();
    if (!isGrounded) return;
    // Forgetting the stick and levelling the target, with the heading kept, makes each take-off
    // begin upright. The smoothing later in the same step starts again from zero.
    smoothedMovementInput = {};
    targetRotation = engine::FromEuler({0, GetTransform().EulerAngles().y, 0});
}

void HelicopterController::UpdateHeight() {
    currentHeight = helicopterTransform->Position().y;
    getCurrentHeight(currentHeight);
}

void HelicopterController::UpdateEngine(float dt) {
    // At full input and a step of 0.02 s the lever leads the force by 1 * 10 * 0.02 * 100 = 20
    // units, and Ease then moves the force toward it. From 490 the lever reaches 510 and is
    // clamped to 500.
    const float lever = currentEngineForce + liftInput * data->engineForceIncreaseRate * dt * forceMultiplier;
    const float target = engine::Clamp(lever, data->minEngineForce, data->maxEngineForce);
    currentEngineForce = Ease(currentEngineForce, target, data->engineResponseRate, dt);
    getCurrentEngineForce(currentEngineForce);
    getNormalizedEngineForce(currentEngineForce / data->maxEngineForce);
}

void HelicopterController::ApplyLift() {
    // The climbing part is whole at 80 m, half at 90 and gone at 100 with the default heights,
    // where only full engine force still carries the weight. At 80 m with the stick centred, a
    // force of about 198 hovers: roughly 1940 N of carrying and 2970 N of climbing against 4905 N
    // of weight.
    const float fade = 1 - engine::InverseLerp(data->liftDecreaseStartHeight, data->maxHeight, currentHeight);
    const float carrying = currentEngineForce / data->maxEngineForce * glm::length(engine::Gravity) * rb->Mass();
    const float climbing = fade * currentEngineForce * data->baseLiftForce;
    const float leftByStick = 1 - glm::length(smoothedMovementInput) * data->movementLiftPenalty;
    // Lift acts along the world's up axis, so tilting the body does not turn it into thrust.
    rb->AddForce(engine::WorldUp * (forceScale * (carrying + climbing) * leftByStick));
}

void HelicopterController::KeepUnderCeiling() {
    if (!IsHeightExceeded()) return;
    const Vector3 position = helicopterTransform->Position();
    helicopterTransform->SetPosition({position.x, data->maxHeight, position.z});
    const Vector3 velocity = rb->Velocity();
    // Only upward speed is removed; otherwise the body would rise through the ceiling again in the
    // next step. Sinking and sideways motion are kept.
    rb->SetVelocity({velocity.x, std::min(velocity.y, 0.0f), velocity.z});
}

void HelicopterController::ApplyMovement() {
    const Vector3 thrust(smoothedMovementInput.x * data->maxSideForce, 0,
                         smoothedMovementInput.y * data->maxForwardForce);
    // Multiplying by mass makes the data values accelerations. The direction follows the body, so
    // a lowered nose also pushes downward.
    rb->AddForce(helicopterTransform->DirectionToWorld(thrust) * (rb->Mass() * forceScale));
    // This resistance alone would balance 25 m/s² of thrust at 125 m/s; the body's linear damping
    // adds to it.
    rb->AddForce(-rb->Velocity() * data->airResistance, ForceMode::Acceleration);
}

void HelicopterController::ApplyTurning() {
    const float leftByStick = 1 - std::abs(smoothedMovementInput.y) * data->forwardTurnReduction;
    rb->AddTorque(helicopterTransform->Up() * (forceScale * rb->Mass() * data->maxTurnForce * turnInput * leftByStick));
    // The brake opposes the whole angular velocity, not just the yaw.
    if (std::abs(turnInput) < minInput) {
        rb->AddTorque(-rb->AngularVelocity() * data->turnReductionCoefficient, ForceMode::Acceleration);
    }
}

void HelicopterController::Stabilize(float dt) {
    const Vector3 angles = helicopterTransform->EulerAngles();
    const engine::Vector2 tilt = smoothedMovementInput * data->maxTiltAngle;
    // The input is smoothed twice more: the target follows the stick, then the body follows the
    // target. Full forward asks for 30 degrees of pitch by default.
    targetRotation = Blend(targetRotation, engine::FromEuler({tilt.y, angles.y, -tilt.x}), dt * data->tiltResponseRate);

    const Vector3 target = engine::ToEuler(targetRotation);
    const float fraction = dt * data->stabilizationStrength;
    // Yaw is written back as it was read, since torque governs it. LerpAngle takes the short way
    // across the wrap, from 350 to 10 degrees through 0.
    helicopterTransform->SetEulerAngles(
        {engine::LerpAngle(angles.x, target.x, fraction), angles.y, engine::LerpAngle(angles.z, target.z, fraction)});
}

}
