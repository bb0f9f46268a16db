/*
 * Makes the control types known to the engine, after the animation, canvas, physics and foundation
 * types that they build on. A new component or data asset of the controls has to be added to the
 * list of its namespace here.
 */
#include "control/registration.h"

#include "control/camera/camera_controller.h"
#include "control/input/camera_input_reader.h"
#include "control/input/car_input_reader.h"
#include "control/input/car_ui_steering_wheel.h"
#include "control/input/plain_input_readers.h"
#include "control/input/ui_pointer_delta_reader.h"
#include "control/player/basic_movement_animation.h"
#include "control/player/basic_movement_strategy.h"
#include "control/switching/controller_switcher.h"
#include "engine/animation/registration.h"
#include "engine/canvas/registration.h"
#include "engine/physics/registration.h"
#include "foundation/registration.h"

void RegisterControlTypes() {
    engine::RegisterAnimationTypes();
    engine::RegisterCanvasTypes();
    engine::RegisterPhysicsTypes();
    RegisterFoundationTypes();

    using namespace Logic::Input;
    // Each using directive stays in force to the end of the function, so a later list also sees
    // the namespaces before it, and a name found in two of them would be ambiguous.
    engine::RegisterTypes<InputSystemBootstrap, CameraInputReader, CarInputReader, ControllerInputReader,
                          HelicopterInputReader, PlayerInputReader, UIPointerDeltaReader,
                          Logic::UI::Car::CarUISteeringWheel>();

    using namespace Logic::Player;
    // The abstract strategy bases have a Describe but are not listed here.
    engine::RegisterTypes<PlayerController, BasicMovementStrategy, BasicMovementAnimationStrategy,
                          Data::Player::BasicMovementData, Data::Player::BasicMovementAnimationData>();

    using namespace Logic::Camera;
    engine::RegisterTypes<CameraController, CameraControllerDataSwitcher, CameraControllerDataEventChannel,
                          CameraControllerDataEventListener, Data::Camera::CameraControllerData>();

    using namespace Logic::Controller;
    engine::RegisterTypes<ControllerInstance, ControllerManager, ControllerSwitcher>();
}
