/*
 * Drives the animator from the player's state and move input. Initialize() turns the parameter
 * names of the data asset into ids, and has to run before Execute(), which uses those ids at each
 * step to write the eased movement value, the pose and the dance.
 */
#include "control/player/basic_movement_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/type_builder.h"

namespace Data::Player {

void BasicMovementAnimationData::Describe(engine::TypeBuilder<BasicMovementAnimationData>& type) {
    using Self = BasicMovementAnimationData;
    type.Field("movementFloat", &Self::movementFloat)
        .Field("crouchingBool", &Self::crouchingBool)
        .Field("jumpingBool", &Self::jumpingBool)
        .Field("fallingBool", &Self::fallingBool)
        .Field("sprintingBool", &Self::sprintingBool)
        .Field("dancingBool", &Self::dancingBool)
        .Field("movementLerpSpeed", &Self::movementLerpSpeed);
}

}

namespace Logic::Player {

void BasicMovementAnimationStrategy::Describe(engine::TypeBuilder<BasicMovementAnimationStrategy>& type) {
    using Self = BasicMovementAnimationStrategy;
    type.Base<PlayerAnimationStrategy>()
        .Field("data", &Self::data)
        .State("movementMagnitude", &Self::movementMagnitude)
        .State("movementInput", &Self::movementInput)
        .Method("MovementInput", &Self::SetMovementInput);
}

void BasicMovementAnimationStrategy::Initialize() {
    movementId = animator->ParameterId(data->movementFloat);
    crouchId = animator->ParameterId(data->crouchingBool);
    jumpId = animator->ParameterId(data->jumpingBool);
    fallId = animator->ParameterId(data->fallingBool);
    sprintId = animator->ParameterId(data->sprintingBool);
    danceId = animator->ParameterId(data->dancingBool);
}

void BasicMovementAnimationStrategy::Execute() {
    // Covers a fixed share of the remaining gap. At speed 8 and a step of 0.02 seconds the share
    // is 0.16, so from 0 towards 1 the value goes to 0.16 and then to about 0.29.
    movementMagnitude = engine::Lerp(movementMagnitude, glm::length(movementInput),
                                     engine::Time().FixedStep() * data->movementLerpSpeed);
    animator->SetFloat(movementId, movementMagnitude);
    // ShowPose() only ever sets a flag to true, so the pose of the step before must be cleared
    // first.
    for (const int id : {jumpId, fallId, sprintId, crouchId, danceId}) animator->SetBool(id, false);
    ShowPose();
    animator->SetBool(danceId, HasState(PlayerState::Dancing));
}

void BasicMovementAnimationStrategy::ShowPose() const {
    using enum PlayerState;
    // The order is the priority, as the loop stops at the first match: a player who is both
    // jumping and sprinting shows the jump.
    const std::pair<PlayerState, int> poses[] = {
        {Jumping, jumpId}, {Falling | Flying, fallId}, {Sprinting, sprintId}, {Crouching, crouchId}};
    for (const auto& [flags, id] : poses) {
        if (HasAnyState(flags)) return animator->SetBool(id, true);
    }
}

}
