/*
 * Moves the player's rigidbody in fixed steps. Input methods only store a move vector or change
 * state flags, apart from a few immediate effects such as the jump; Execute() then probes the
 * ground, derives a direction from the camera, and applies force and a speed limit. The flags in
 * currentState link the parts: they choose the multiplier, the gravity and whether the player
 * hovers. Each step also refreshes the ground hit, which the slope code relies on.
 */
#include "control/player/basic_movement_strategy.h"

#include "control/camera/camera_controller.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "foundation/services/service_locator.h"

namespace Logic::Player {

using engine::Vector3;
using engine::WorldUp;
using enum PlayerState;

namespace {

constexpr float MoveDeadZone = 0.1f;
// Half the height of the band in which Hover() stops correcting; it keeps the push from
// alternating up and down around the target.
constexpr float HoverTolerance = 0.1f;

// Removes the vertical part and restores the length to 1, so a camera that looks down at an angle
// does not slow the player.
Vector3 Flattened(Vector3 direction) {
    return engine::Normalized(Vector3(direction.x, 0, direction.z));
}

}

void BasicMovementStrategy::Describe(engine::TypeBuilder<BasicMovementStrategy>& type) {
    using Self = BasicMovementStrategy;
    type.Base<PlayerMovementStrategy>()
        .Field("data", &Self::data)
        .Field("allowRotation", &Self::allowRotation)
        .Field("cameraTransform", &Self::cameraTransform)
        .Field("onDance", &Self::onDance)
        .Field("onStopDance", &Self::onStopDance)
        .Field("onJump", &Self::onJump)
        .Field("onCrouch", &Self::onCrouch)
        .State("moveVector", &Self::moveVector)
        .State("moveDirection", &Self::moveDirection)
        .State("hitGround", &Self::hitGround)
        .State("flyStartHeight", &Self::flyStartHeight)
        .Method("MoveVector", &Self::SetMoveVector)
        .Method("Jump", &Self::SetJump)
        .Method("Crouch", &Self::SetCrouch)
        .Method("Sprint", &Self::SetSprint)
        .Method("Dance", &Self::SetDance)
        .Method("Fly", &Self::SetFly)
        .Method("Data", &Self::SetData)
        .Method("CameraTransform", &Self::SetCameraTransform)
        .Method("AllowRotation", &Self::SetAllowRotation);
}

void BasicMovementStrategy::OnEnable() {
    // Input held when the component was switched off must not move the player when it comes back.
    moveVector = {};
    currentState = Idle;
}

void BasicMovementStrategy::Initialize() {
    playerRigidbody->SetFreezeRotation(true);
    // A camera that was assigned beforehand is kept; the lookup is only the fallback.
    if (cameraTransform) return;
    const auto rig = Global::ServiceLocator::Get<Camera::CameraController>();
    if (!rig) return engine::LogWarning("No camera found with tag ");
    cameraTransform = rig->GetTransform();
}

void BasicMovementStrategy::Execute() {
    // The order matters. The slope test uses this ground hit, and the move state is settled before
    // the force because losing Sprinting changes the multiplier.
    CheckGround();
    CheckSlope();
    // Repeats the present posture. When CheckGround() has just dropped Crouching in the air, this
    // makes the collider tall again as soon as there is headroom.
    ApplyCrouch(HasState(Crouching));
    UpdateMoveDirection();
    Turn();
    UpdateMoveState();
    AddMoveForce();
    LimitSpeed();
    if (HasState(Flying)) Hover();
}

Vector3 BasicMovementStrategy::RayOrigin() const {
    return playerTransform->Position() + data->raycastOffset;
}

void BasicMovementStrategy::CheckGround() {
    const auto hit = engine::CastRay(RayOrigin(), -WorldUp, data->groundCheckDistance, data->groundLayer);
    hitGround = hit.has_value();
    // A miss stores an empty hit, so no normal from earlier ground stays behind.
    groundHit = hit.value_or(engine::CastHit{});
    // In flight the drag and flyStartHeight keep their last values, so the hover height does not
    // follow the ground below.
    if (HasState(Flying)) return;

    // Just after take-off the ray can still reach the ground, so Falling is left alone during a
    // jump.
    if (!HasState(Jumping)) hitGround ? RemoveState(Falling) : AddState(Falling);
    if (hitGround) {
        flyStartHeight = playerTransform->Position().y;
    } else {
        RemoveState(Sprinting | Crouching);
    }
    playerRigidbody->SetLinearDamping(hitGround ? data->onGroundDrag : data->onAirDrag);
}

void BasicMovementStrategy::CheckSlope() {
    const float angle = hitGround ? engine::AngleBetween(WorldUp, groundHit.normal) : 0;
    // With the default limit of 40, an angle of 25 is a slope, while 0 (flat ground or no ground)
    // and 40 are not.
    angle != 0 && angle < data->maxSlopeAngle ? AddState(OnSlope) : RemoveState(OnSlope);
}

void BasicMovementStrategy::UpdateMoveDirection() {
    const Vector3 forward = cameraTransform ? cameraTransform->Forward() : engine::WorldForward;
    const Vector3 right = cameraTransform ? cameraTransform->Right() : engine::WorldRight;
    // Normalizing keeps diagonal input from being faster: (1, 1) has a length of about 1.41 and is
    // brought back to 1.
    moveDirection = engine::Normalized(Flattened(forward) * moveVector.y + Flattened(right) * moveVector.x);
}

void BasicMovementStrategy::Turn() {
    // Without a direction there is nothing to look along, so the player keeps facing the same way.
    if (!allowRotation || engine::SquaredLength(moveDirection) < 1e-10f) return;
    playerTransform->SetRotation(engine::Slerp(playerTransform->Rotation(), engine::LookRotation(moveDirection),
                                               data->rotationLerpSpeed * engine::Time().FixedStep()));
}

void BasicMovementStrategy::UpdateMoveState() {
    const bool hasInput = glm::length(moveVector) > MoveDeadZone;
    // Standing still ends a sprint, so a toggled sprint has to be pressed again.
    RemoveState(hasInput ? Idle : Moving | Sprinting);
    AddState(hasInput ? Moving : Idle);
}

// The first match wins, so flying comes before crouching, and crouching before sprinting. The
// result scales both the force and the speed limit.
float BasicMovementStrategy::CurrentMultiplier() const {
    if (HasState(Flying)) return data->flyMultiplier;
    if (HasState(Crouching)) return data->crouchMultiplier;
    if (HasState(Sprinting)) return data->sprintMultiplier;
    return HasAnyState(Jumping | Falling) ? data->airMultiplier : 1;
}

void BasicMovementStrategy::AddMoveForce() {
    Vector3 direction = moveDirection;
    if (HasState(OnSlope)) {
        direction = engine::Normalized(engine::ProjectOnPlane(moveDirection, groundHit.normal));
        // Moving up a slope could lift the player off it, so he is pressed down; during a jump
        // that would work against the jump.
        if (playerRigidbody->Velocity().y > 0 && !HasState(Jumping)) {
            playerRigidbody->AddForce(-WorldUp * data->slopeDownforce, data->slopeDownforceMode);
        }
    }
    playerRigidbody->AddForce(direction * (data->movementForce * CurrentMultiplier()), data->movementForceMode);

    // Without gravity the player does not slide down a walkable slope.
    if (!HasState(Flying)) playerRigidbody->SetUseGravity(!HasState(OnSlope));
}

void BasicMovementStrategy::LimitSpeed() {
    // With the defaults this is 4, or 6 while sprinting and 2 while crouching.
    const float limit = data->movementVelocity * CurrentMultiplier();
    const Vector3 velocity = playerRigidbody->Velocity();
    // Off a slope only horizontal speed counts, so jumps and falls are not slowed.
    const Vector3 limited = HasState(OnSlope) ? velocity : Vector3(velocity.x, 0, velocity.z);
    if (glm::length(limited) > limit) {
        // Replaces only the limited part. Off a slope, (6, 3, 8) with a limit of 4 has a
        // horizontal length of 10 and becomes (2.4, 3, 3.2).
        playerRigidbody->SetVelocity(velocity - limited + engine::Normalized(limited) * limit);
    }
}

void BasicMovementStrategy::Hover() {
    // With a start height of 1 and a flyHeight of 10 the target is 11. At 8 the shortfall is 3 and
    // the push goes up; at 10.95 it is within the tolerance and vertical motion stops.
    const float shortfall = flyStartHeight + data->flyHeight - playerTransform->Position().y;
    if (std::abs(shortfall) <= HoverTolerance) return StopVerticalMotion();
    playerRigidbody->AddForce(WorldUp * (shortfall > 0 ? data->flyForce : -data->flyForce), data->flyForceMode);
}

void BasicMovementStrategy::StopVerticalMotion() {
    // The product is taken by component, so (3, 2, 1) becomes (3, 0, 1).
    playerRigidbody->SetVelocity(playerRigidbody->Velocity() * Vector3(1, 0, 1));
}

}
