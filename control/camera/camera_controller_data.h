#pragma once

#include <vector>

#include "engine/core/layers.h"
#include "foundation/events/event_channel.h"

namespace Data::Camera {

enum class CameraControllerUpdateMode { FixedUpdate, LateUpdate, Update };

void Describe(engine::EnumBuilder<CameraControllerUpdateMode>& type);

/// One camera preset. Rates are per second, angles in degrees.
struct CameraControllerData final : engine::Asset {
    static void Describe(engine::TypeBuilder<CameraControllerData>& type);

    float movementLerpSpeed = 50;
    float rotationLerpSpeed = 10;
    float lockRotationLerpSpeed = 10;  ///< Of easing back behind the target.
    float obstacleLerpSpeed = 20;
    float vSensitivity = 0.1f;  ///< Degrees in each update for each unit of look delta.
    float hSensitivity = 0.1f;
    float minVerticalAngle = -15;
    float maxVerticalAngle = 45;
    float minSourceDistance = 0.5f;  ///< The nearest that an obstacle brings the camera, and the margin added to it.
    float lockRotationDelay = 2;     ///< Seconds without look input before easing back; 0 or less allows no orbit.
    bool cameraObstacleDetection = true;
    engine::LayerMask obstacleMasks;
    engine::Vector3 containerLocalPosition;  ///< Its length is the camera's distance.
    engine::Vector3 containerLocalRotation;
    engine::Vector3 sourceLockRotationAxis;  ///< How much of each of the target's Euler angles easing back takes over.
    engine::Vector3 sourcePositionOffset;    ///< In world axes.
    float sourceZAxisRotation = 0;
    CameraControllerUpdateMode updateMode = CameraControllerUpdateMode::FixedUpdate;
};

}

namespace Logic::Camera {

using CameraPreset = engine::Ref<Data::Camera::CameraControllerData>;

class CameraControllerDataEventChannel final : public Global::EventChannel<CameraPreset> {};
class CameraControllerDataEventListener final : public Global::EventListener<CameraPreset> {};

/// Steps through presets. The scene starts with the first, so the first change gives the second.
class CameraControllerDataSwitcher final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraControllerDataSwitcher>& type);

    void Change();

    engine::SceneEvent<CameraPreset> onDataChange;

private:
    std::vector<CameraPreset> data;
    int currentPresetIndex = 0;
};

}
