#pragma once

#include <string>

#include "control/player/player_strategies.h"
#include "engine/core/asset.h"

namespace Data::Player {

/// The names of the animator's parameters.
struct BasicMovementAnimationData final : engine::Asset {
    static void Describe(engine::TypeBuilder<BasicMovementAnimationData>& type);

    std::string movementFloat = "Movement";
    std::string crouchingBool = "Crouching";
    std::string jumpingBool = "Jumping";
    std::string fallingBool = "Falling";  ///< Also set while flying.
    std::string sprintingBool = "Sprinting";
    std::string dancingBool = "Dancing";
    float movementLerpSpeed = 8;
};

}

namespace Logic::Player {

/// Shows one pose at a time, with the dance on top. The amount of movement follows the input, not the body.
class BasicMovementAnimationStrategy final : public PlayerAnimationStrategy {
public:
    static void Describe(engine::TypeBuilder<BasicMovementAnimationStrategy>& type);

    void Initialize() override;
    void Execute() override;

    void SetMovementInput(engine::Vector2 value) { movementInput = value; }

private:
    void OnEnable() override { movementInput = {}; }
    void ShowPose() const;

    engine::Ref<Data::Player::BasicMovementAnimationData> data;

    float movementMagnitude = 0;
    engine::Vector2 movementInput;
    int movementId = 0, crouchId = 0, jumpId = 0, fallId = 0, sprintId = 0, danceId = 0;
};

}
