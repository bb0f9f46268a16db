#pragma once

#include "control/camera/camera_controller_data.h"
#include "engine/core/transform.h"

namespace Logic::Camera {

/// A third-person rig. The pivot `source` follows the target and carries the orbit; its child `container` holds the
/// camera's offset; `cam` is placed between the two, short of any obstacle.
class CameraController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraController>& type);

    /// The look input, which holds until the next.
    void SetDelta(engine::Vector2 value) { delta = value; }
    void SetTarget(engine::Ref<engine::Transform> value) { target = value; }
    void SetInvertXRotation(bool value) { xInversion = value ? 1 : -1; }
    void SetInvertYRotation(bool value) { yInversion = value ? -1 : 1; }
    const CameraPreset& GetData() const { return data; }
    /// Restarts the wait before easing back.
    void SetData(CameraPreset value);

private:
    using UpdateMode = Data::Camera::CameraControllerUpdateMode;

    void OnCreate() override;
    void OnDestroy() override;
    void OnFixedStep(float dt) override { UpdateIn(UpdateMode::FixedUpdate, dt); }
    void OnFrame(float dt) override { UpdateIn(UpdateMode::Update, dt); }
    void OnAfterFrame(float dt) override { UpdateIn(UpdateMode::LateUpdate, dt); }

    void UpdateIn(UpdateMode mode, float dt);
    void Rotate();
    void Orbit(float yaw, float pitch);
    void EaseBack();
    void Move();
    void PlaceCamera();

    engine::Ref<engine::Transform> target, source, container, cam;
    CameraPreset data;

    float currentCameraDistance = 0;
    engine::Vector2 delta;
    float hInput = 0, vInput = 0;  ///< The smoothed yaw and pitch of one update.
    float currentXAngle = 0, currentYAngle = 0, currentZAngle = 0;
    float xInversion = -1, yInversion = 1;
    float lockRotDelay = 0;  ///< Seconds left before easing back.
    float frameTime = 0;
};

}
