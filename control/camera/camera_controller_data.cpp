/*
 * Registers the camera presets under their field names and steps through a list of them. The
 * switcher knows no camera: Change picks the next preset and hands it to whatever is bound to
 * onDataChange, such as a controller's SetData.
 */
#include "control/camera/camera_controller_data.h"

namespace Data::Camera {

void Describe(engine::EnumBuilder<CameraControllerUpdateMode>& type) {
    using enum CameraControllerUpdateMode;
    type.Value("FixedUpdate", FixedUpdate).Value("LateUpdate", LateUpdate).Value("Update", Update);
}

void CameraControllerData::Describe(engine::TypeBuilder<CameraControllerData>& type) {
    using Self = CameraControllerData;
    // Each string is paired with its member by hand, so a setting added to the struct needs a line
    // here to be registered. Defaults stay in the struct's initialisers.
    type.Field("movementLerpSpeed", &Self::movementLerpSpeed)
        .Field("rotationLerpSpeed", &Self::rotationLerpSpeed)
        .Field("lockRotationLerpSpeed", &Self::lockRotationLerpSpeed)
        .Field("obstacleLerpSpeed", &Self::obstacleLerpSpeed)
        .Field("vSensitivity", &Self::vSensitivity)
        .Field("hSensitivity", &Self::hSensitivity)
        .Field("minVerticalAngle", &Self::minVerticalAngle)
        .Field("maxVerticalAngle", &Self::maxVerticalAngle)
        .Field("minSourceDistance", &Self::minSourceDistance)
        .Field("lockRotationDelay", &Self::lockRotationDelay)
        .Field("cameraObstacleDetection", &Self::cameraObstacleDetection)
        .Field("obstacleMasks", &Self::obstacleMasks)
        .Field("containerLocalPosition", &Self::containerLocalPosition)
        .Field("containerLocalRotation", &Self::containerLocalRotation)
        .Field("sourceLockRotationAxis", &Self::sourceLockRotationAxis)
        .Field("sourcePositionOffset", &Self::sourcePositionOffset)
        .Field("sourceZAxisRotation", &Self::sourceZAxisRotation)
        .Field("updateMode", &Self::updateMode);
}

}

namespace Logic::Camera {

void CameraControllerDataSwitcher::Describe(engine::TypeBuilder<CameraControllerDataSwitcher>& type) {
    using Self = CameraControllerDataSwitcher;
    type.Field("data", &Self::data)
        .Field("onDataChange", &Self::onDataChange)
        .State("currentPresetIndex", &Self::currentPresetIndex)
        .Method("Change", &Self::Change);
}

void CameraControllerDataSwitcher::Change() {
    // Returns without moving the index or raising the event. The check for an empty list also
    // keeps the modulo below from dividing by zero.
    if (!IsActiveAndEnabled() || data.empty()) return;
    // With three presets the index runs 0, 1, 2, 0. With one it stays 0, and that preset is sent
    // again on each change.
    currentPresetIndex = (currentPresetIndex + 1) % static_cast<int>(data.size());
    onDataChange.Invoke(data.at(currentPresetIndex));
}

}
