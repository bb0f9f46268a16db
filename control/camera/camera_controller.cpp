/*
 * Turns look input and a preset into the pose of a camera rig. The setters only store values; the
 * work happens in the one update phase that the preset names. There UpdateIn keeps the step's dt
 * in frameTime, which scales all the smoothing, and calls Rotate before Move, because the camera
 * is placed from the container's position, which depends on the pivot's rotation.
 */
#include "control/camera/camera_controller.h"

#include "engine/physics/casts.h"
#include "foundation/services/service_locator.h"

namespace Logic::Camera {
namespace {

constexpr float CameraRadius = 0.5f;

}

using engine::Lerp;
using engine::LerpAngle;
using engine::Vector3;

void CameraController::Describe(engine::TypeBuilder<CameraController>& type) {
    using Self = CameraController;
    type.Field("target", &Self::target)
        .Field("source", &Self::source)
        .Field("container", &Self::container)
        .Field("cam", &Self::cam)
        .Field("data", &Self::data)
        .State("currentCameraDistance", &Self::currentCameraDistance)
        .State("delta", &Self::delta)
        .State("hInput", &Self::hInput)
        .State("vInput", &Self::vInput)
        .State("currentXAngle", &Self::currentXAngle)
        .State("currentYAngle", &Self::currentYAngle)
        .State("currentZAngle", &Self::currentZAngle)
        .State("xInversion", &Self::xInversion)
        .State("yInversion", &Self::yInversion)
        .State("lockRotDelay", &Self::lockRotDelay)
        .State("frameTime", &Self::frameTime)
        .Method("Delta", &Self::SetDelta)
        .Method("Target", &Self::SetTarget)
        .Method("InvertXRotation", &Self::SetInvertXRotation)
        .Method("InvertYRotation", &Self::SetInvertYRotation)
        .Method("Data", &Self::SetData);
}

// The value must refer to a preset, as its delay is read at once.
void CameraController::SetData(CameraPreset value) {
    data = value;
    lockRotDelay = data->lockRotationDelay;
}

void CameraController::OnCreate() {
    Global::ServiceLocator::Register<CameraController>(this);
}

void CameraController::OnDestroy() {
    Global::ServiceLocator::Unregister<CameraController>(this);
}

void CameraController::UpdateIn(UpdateMode mode, float dt) {
    // All three engine callbacks arrive here; letting one through keeps the rig from moving
    // several times a frame and makes frameTime the dt of that phase.
    if (data->updateMode != mode) return;
    frameTime = dt;
    if (!target) return engine::LogInfo("No target set for camera controller !!");
    Rotate();
    Move();
}

void CameraController::Rotate() {
    const float yaw = delta.x * data->hSensitivity * yInversion;
    const float pitch = delta.y * data->vSensitivity * xInversion;
    if (yaw != 0 || pitch != 0) {
        lockRotDelay = data->lockRotationDelay;
    } else {
        // Input refills the wait and its absence runs it down: with a delay of 2 and steps of 0.02
        // s, orbiting goes on for about 100 updates after the last input. During that time Orbit
        // gets zeros, so the turn fades out instead of stopping dead. A preset delay of 0 gives 0
        // here and on input, so EaseBack runs every time.
        lockRotDelay = lockRotDelay > 0 && data->lockRotationDelay > 0 ? lockRotDelay - frameTime : 0;
    }
    lockRotDelay > 0 ? Orbit(yaw, pitch) : EaseBack();

    source->SetEulerAngles({currentXAngle, currentYAngle, currentZAngle});
    container->SetLocalEulerAngles(data->containerLocalRotation);
}

void CameraController::Orbit(float yaw, float pitch) {
    const float fraction = frameTime * data->rotationLerpSpeed;
    // Approaches the input step by step: at a fraction of 0.2, a steady yaw of 1 gives 0.2, then
    // 0.36, then 0.488.
    hInput = Lerp(hInput, yaw, fraction);
    vInput = Lerp(vInput, pitch, fraction);
    // Only the pitch is limited; the yaw below adds up freely, so the camera can circle the
    // target.
    currentXAngle = engine::Clamp(currentXAngle + vInput, data->minVerticalAngle, data->maxVerticalAngle);
    currentYAngle += hInput;
    currentZAngle = LerpAngle(currentZAngle, data->sourceZAxisRotation, fraction);
}

void CameraController::EaseBack() {
    // Multiplied per component: target angles (10, 90, 5) with an axis of (0, 1, 0) give (0, 90,
    // 0), which follows the heading and levels the rest.
    const Vector3 angles = target->EulerAngles() * data->sourceLockRotationAxis;
    const float fraction = frameTime * data->lockRotationLerpSpeed;
    // Cleared so that the next orbit starts from rest, not with the speed of the last one.
    hInput = vInput = 0;
    currentXAngle = LerpAngle(currentXAngle, angles.x, fraction);
    currentYAngle = LerpAngle(currentYAngle, angles.y, fraction);
    currentZAngle = LerpAngle(currentZAngle, angles.z, fraction);
}

void CameraController::Move() {
    source->SetPosition(
        Lerp(source->Position(), target->Position() + data->sourcePositionOffset, frameTime * data->movementLerpSpeed));
    container->SetLocalPosition(data->containerLocalPosition);
    // With detection off, nothing in this class positions the camera.
    if (data->cameraObstacleDetection) PlaceCamera();
}

void CameraController::PlaceCamera() {
    const Vector3 pivot = source->Position();
    const Vector3 reach = container->Position() - pivot;
    const Vector3 direction = engine::Normalized(reach);

    float wanted = glm::length(container->LocalPosition());
    if (const auto hit = engine::CastSphere(pivot, CameraRadius, direction, glm::length(reach), data->obstacleMasks,
                                            engine::Triggers::Ignore)) {
        // With a wanted distance of 5 and a minimum of 0.5, a hit at 2 gives 2.5, while a hit at
        // 4.8 leaves 5. The upper bound is the hit plus the minimum, so it does not fall below the
        // lower one.
        wanted = engine::Clamp(wanted, data->minSourceDistance, hit->distance + data->minSourceDistance);
    }
    // Smoothed both ways, so the camera glides in to an obstacle and back out after it.
    currentCameraDistance = Lerp(currentCameraDistance, wanted, frameTime * data->obstacleLerpSpeed);
    cam->SetPosition(pivot + direction * currentCameraDistance);
}

}
