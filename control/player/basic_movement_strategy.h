#pragma once

#include "control/player/basic_movement_data.h"
#include "control/player/player_strategies.h"
#include "engine/core/scene_event.h"
#include "engine/physics/casts.h"

namespace Logic::Player {

/// Walks, sprints, crouches, jumps, hovers and dances by forces, relative to the camera. The setters act on the state
/// word at once; the body follows in the next step.
class BasicMovementStrategy final : public PlayerMovementStrategy {
public:
    using MovementData = Data::Player::BasicMovementData;

    static void Describe(engine::TypeBuilder<BasicMovementStrategy>& type);

    void Initialize() override;
    void Execute() override;

    /// x is right and y forward.
    void SetMoveVector(engine::Vector2 value);
    void SetJump(bool isPressed);
    void SetCrouch(bool isPressed);
    void SetSprint(bool isPressed);
    /// Every call toggles, whatever its value.
    void SetDance(bool isPressed);
    void SetFly(bool isPressed);

    void SetData(engine::Ref<MovementData> value) { data = value; }
    void SetCameraTransform(engine::Ref<engine::Transform> value) { cameraTransform = value; }
    bool AllowRotation() const { return allowRotation; }
    void SetAllowRotation(bool value) { allowRotation = value; }

    engine::SceneEvent<> onDance;
    engine::SceneEvent<> onStopDance;
    engine::SceneEvent<> onJump;
    engine::SceneEvent<> onCrouch;  ///< When the player rises from a crouch.

private:
    void OnEnable() override;

    void CheckGround();
    void CheckSlope();
    void UpdateMoveDirection();
    void Turn();
    void UpdateMoveState();
    void AddMoveForce();
    void LimitSpeed();
    void Hover();
    float CurrentMultiplier() const;
    engine::Vector3 RayOrigin() const;

    void ApplyCrouch(bool crouches);
    void StartJump();
    engine::Routine ResetJump();
    void StartDancing();
    void StopDancing();
    void StartFlying();
    void StopFlying();
    void StopVerticalMotion();

    engine::Ref<MovementData> data;
    bool allowRotation = false;
    engine::Ref<engine::Transform> cameraTransform;  ///< The camera rig's, unless the scene sets one.

    engine::Vector2 moveVector;
    engine::Vector3 moveDirection;
    engine::CastHit groundHit;
    bool hitGround = false;
    float flyStartHeight = 0;
};

}
