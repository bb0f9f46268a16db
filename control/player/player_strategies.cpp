/*
 * Registers the player's state flags, strategy bases and controller with the type system, and
 * drives the player from the frame callbacks. The controller initialises whichever strategies are
 * set on its first frame, then at each fixed step executes the movement and after it the
 * animation. Both work on one state word, held by the movement, so the order of the two calls
 * decides what the animation sees.
 */
#include "control/player/player_strategies.h"

#include "engine/animation/animator.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Logic::Player {

void Describe(engine::EnumBuilder<PlayerState>& type) {
    using enum PlayerState;
    // The values are single bits that combine: Moving and Sprinting together are 2 | 4 = 6.
    type.FlagSet()
        .Value("None", None)
        .Value("Idle", Idle)
        .Value("Moving", Moving)
        .Value("Sprinting", Sprinting)
        .Value("Crouching", Crouching)
        .Value("Jumping", Jumping)
        .Value("Falling", Falling)
        .Value("OnSlope", OnSlope)
        .Value("Dancing", Dancing)
        .Value("Flying", Flying);
}

void PlayerMovementStrategy::Describe(engine::TypeBuilder<PlayerMovementStrategy>& type) {
    type.Field("playerRigidbody", &PlayerMovementStrategy::playerRigidbody)
        .Field("playerCollider", &PlayerMovementStrategy::playerCollider)
        .Field("playerTransform", &PlayerMovementStrategy::playerTransform)
        .Field("currentState", &PlayerMovementStrategy::currentState)
        .Method("PlayerState", &PlayerMovementStrategy::SetPlayerState);
}

void PlayerAnimationStrategy::Describe(engine::TypeBuilder<PlayerAnimationStrategy>& type) {
    type.Field("animator", &PlayerAnimationStrategy::animator)
        .Field("movementStrategy", &PlayerAnimationStrategy::movementStrategy);
}

void PlayerController::Describe(engine::TypeBuilder<PlayerController>& type) {
    type.Field("movementStrategy", &PlayerController::movementStrategy)
        .Field("animationStrategy", &PlayerController::animationStrategy)
        .Method("MovementStrategy", &PlayerController::SetMovementStrategy)
        .Method("AnimationStrategy", &PlayerController::SetAnimationStrategy);
}

void PlayerController::SetMovementStrategy(engine::Ref<PlayerMovementStrategy> value) {
    movementStrategy = value;
    // A strategy set before the first frame is initialised here and again by OnFirstFrame, so
    // Initialize must bear being repeated. Null is accepted and leaves the player without
    // movement.
    if (movementStrategy) movementStrategy->Initialize();
}

void PlayerController::SetAnimationStrategy(engine::Ref<PlayerAnimationStrategy> value) {
    animationStrategy = value;
    if (animationStrategy) animationStrategy->Initialize();
}

void PlayerController::OnFirstFrame() {
    if (movementStrategy) movementStrategy->Initialize();
    if (animationStrategy) animationStrategy->Initialize();
}

void PlayerController::OnFixedStep(float) {
    // Swapping these two lines would pose the character from the state of the step before.
    if (movementStrategy) movementStrategy->Execute();
    if (animationStrategy) animationStrategy->Execute();
}

}
