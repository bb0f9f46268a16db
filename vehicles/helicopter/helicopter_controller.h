#pragma once

#include "engine/core/scene_event.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debug_drawing.h"
#include "vehicles/helicopter/helicopter_data.h"

namespace Logic::Vehicle::Helicopter {

/// Flies a body by forces, and tilts it by hand.
class HelicopterController final : public engine::Component, public engine::DebugDrawable {
public:
    static void Describe(engine::TypeBuilder<HelicopterController>& type);

    /// x is sideways, y forward.
    engine::Vector2 MovementInput() const { return movementInput; }
    void SetMovementInput(engine::Vector2 value) { movementInput = value; }
    float TurnInput() const { return turnInput; }
    void SetTurnInput(float value) { turnInput = value; }
    /// Moves the engine force like a lever: at 0 the force stays where it was left.
    float LiftInput() const { return liftInput; }
    void SetLiftInput(float value) { liftInput = value; }
    /// Scales lift, thrust and yaw torque.
    float ForceMultiplier() const { return forceScale; }
    void SetForceMultiplier(float value) { forceScale = value; }

    bool IsEngineRunning() const { return currentEngineForce > data->minEngineForce; }
    bool IsHeightExceeded() const { return currentHeight > data->maxHeight; }

    engine::SceneEvent<float> getCurrentHeight;
    engine::SceneEvent<float> getCurrentEngineForce;
    engine::SceneEvent<float> getNormalizedEngineForce;

private:
    /// Scales the lift input's effect on the engine force.
    static constexpr float forceMultiplier = 100;
    /// A smaller yaw input lets the spin be braked.
    static constexpr float minInput = 0.01f;

    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep(float dt) override;
    void OnDrawDebug(engine::DebugDrawing& drawing) override;

    engine::Vector3 GroundRayOrigin() const;
    void CheckGround();
    void UpdateHeight();
    void UpdateEngine(float dt);
    void ApplyLift();
    void KeepUnderCeiling();
    void ApplyMovement();
    void ApplyTurning();
    void Stabilize(float dt);

    engine::Ref<Data::Vehicle::HelicopterData> data;
    engine::Ref<engine::Rigidbody> rb;

    engine::Vector2 movementInput;
    float turnInput = 0;
    float liftInput = 0;
    float forceScale = 1;

    float currentEngineForce = 0;
    engine::Quaternion targetRotation;
    bool isGrounded = false;
    float currentHeight = 0;
    engine::Vector2 smoothedMovementInput;
    engine::Ref<engine::Transform> helicopterTransform;
};

}
