// What the player's input does to BasicMovementStrategy. The fixed step is in basic_movement_strategy.cpp.

#include "control/player/basic_movement_strategy.h"
#include "engine/physics/collider.h"

namespace Logic::Player {

using enum PlayerState;

// The call itself ends a dance, even when the value is zero.
void BasicMovementStrategy::SetMoveVector(engine::Vector2 value) {
    StopDancing();
    moveVector = value;
}

void BasicMovementStrategy::SetJump(bool isPressed) {
    if (HasAnyState(Crouching | Jumping | Falling | Flying)) return;
    StopDancing();
    // A false value has ended the dance by now but starts no jump.
    if (isPressed) StartJump();
}

void BasicMovementStrategy::SetCrouch(bool isPressed) {
    if (HasAnyState(Sprinting | Jumping | Falling | Flying)) return;
    StopDancing();
    if (!data->toggleCrouch) return ApplyCrouch(isPressed);
    // In toggle mode false is ignored, so a press that arrives as false, true, false changes the
    // posture once.
    if (isPressed) ApplyCrouch(!HasState(Crouching));
}

void BasicMovementStrategy::SetSprint(bool isPressed) {
    if (HasAnyState(Crouching | Jumping | Falling | Flying)) return;
    StopDancing();
    if (!data->toggleSprint) return isPressed ? AddState(Sprinting) : RemoveState(Sprinting);
    if (isPressed) ToggleState(Sprinting);
}

void BasicMovementStrategy::SetDance(bool) {
    if (HasState(Flying)) StopFlying();
    HasState(Dancing) ? StopDancing() : StartDancing();
}

void BasicMovementStrategy::SetFly(bool isPressed) {
    if (data->toggleFly && !isPressed) return;
    // In toggle mode a press reverses the present state; otherwise flying follows the button, and
    // its release ends the flight.
    const bool flies = data->toggleFly ? !HasState(Flying) : isPressed;
    flies ? StartFlying() : StopFlying();
}

void BasicMovementStrategy::ApplyCrouch(bool crouches) {
    // Something overhead keeps the player as he is: neither the collider nor the state changes.
    if (!crouches && engine::CastRay(RayOrigin(), engine::WorldUp, data->standCheckDistance)) return;

    const float height = data->playerHeight * (crouches ? data->crouchHeightMultiplier : 1);
    // Compared before the height is set, because this also runs in every fixed step. With the
    // default data, going from 1 metre to 2 invokes the event once, and standing at 2 invokes
    // nothing.
    const bool rises = !crouches && playerCollider->Height() < height;
    playerCollider->SetHeight(height);
    playerCollider->SetCenter(crouches ? data->crouchColliderCenter : data->defaultColliderCenter);
    crouches ? AddState(Crouching) : RemoveState(Crouching);
    if (rises) onCrouch.Invoke();
}

void BasicMovementStrategy::StartJump() {
    playerRigidbody->SetLinearDamping(data->onAirDrag);
    playerRigidbody->AddForce(engine::WorldUp * data->jumpForce, data->jumpForceMode);
    AddState(Jumping);
    StartRoutine(ResetJump());
    onJump.Invoke();
    RemoveState(Sprinting | OnSlope);
}

engine::Routine BasicMovementStrategy::ResetJump() {
    // The state ends by time, not by landing. A player still in the air after it is marked as
    // falling by the next CheckGround().
    co_await engine::Seconds(data->jumpCooldown);
    RemoveState(Jumping);
}

void BasicMovementStrategy::StartDancing() {
    // Assigned, not added, so every other state is dropped. Gravity is put back below because
    // flying or a slope may have switched it off.
    currentState = Dancing;
    moveVector = {};
    playerRigidbody->SetVelocity({});
    playerRigidbody->SetUseGravity(true);
    onDance.Invoke();
}

void BasicMovementStrategy::StopDancing() {
    // The setters call this on almost any input; without the test each call would reset the state
    // to Idle.
    if (!HasState(Dancing)) return;
    currentState = Idle;
    onStopDance.Invoke();
}

void BasicMovementStrategy::StartFlying() {
    RemoveState(Sprinting | Crouching | Jumping | Falling);
    AddState(Flying);
    playerRigidbody->SetUseGravity(false);
    // Keeps the speed of a jump or fall from carrying on into the hover.
    StopVerticalMotion();
}

void BasicMovementStrategy::StopFlying() {
    // Falling is not decided here; CheckGround() takes that up again in its next run.
    RemoveState(Flying);
    playerRigidbody->SetUseGravity(true);
}

}
