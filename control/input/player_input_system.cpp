/*
 * Builds the input wrapper from the game's action file. The text is parsed into one asset, and six
 * maps are then resolved on it by name, each with a table that pairs the name of an action with
 * the receiver method that handles it. A new action needs a line here, a method in the receiver
 * interface and an entry in the JSON file.
 */
#include "control/input/player_input_system.h"

#include "engine/assets/asset_store.h"
#include "engine/storage/files.h"

namespace Logic::Input {

// The maps can take *asset in this list because asset is declared ahead of them in the class; the
// declaration order decides, not the order written here. The names must match those in the file
// exactly, or the constructor throws. The UI actions have an empty handler, so they are resolved
// and checked without a receiver method to call.
PlayerInputSystem::PlayerInputSystem()
    : asset(std::make_unique<engine::ActionAsset>(engine::ReadFile(engine::Assets().FindFile("input/actions.json")))),
      m_Car(*asset, "Car",
            {{"Throttle", &ICarActions::OnThrottle},
             {"Brake", &ICarActions::OnBrake},
             {"Steer", &ICarActions::OnSteer},
             {"SteerAcceleration", &ICarActions::OnSteerAcceleration},
             {"HandBrake", &ICarActions::OnHandBrake},
             {"Nitrous", &ICarActions::OnNitrous},
             {"LWarning", &ICarActions::OnLWarning},
             {"RWarning", &ICarActions::OnRWarning},
             {"Warning", &ICarActions::OnWarning},
             {"Light", &ICarActions::OnLight},
             {"HeadLight", &ICarActions::OnHeadLight},
             {"FogLight", &ICarActions::OnFogLight},
             {"Horn", &ICarActions::OnHorn},
             {"ResetOrientation", &ICarActions::OnResetOrientation}}),
      m_Camera(*asset, "Camera",
               {{"Look", &ICameraActions::OnLook}, {"ChangeCameraPosition", &ICameraActions::OnChangeCameraPosition}}),
      m_UI(*asset, "UI",
           {{"Navigate", {}},
            {"Submit", {}},
            {"Cancel", {}},
            {"Point", {}},
            {"Click", {}},
            {"ScrollWheel", {}},
            {"MiddleClick", {}},
            {"RightClick", {}},
            {"TrackedDevicePosition", {}},
            {"TrackedDeviceOrientation", {}}}),
      m_Player(*asset, "Player",
               {{"Move", &IPlayerActions::OnMove},
                {"Jump", &IPlayerActions::OnJump},
                {"Crouch", &IPlayerActions::OnCrouch},
                {"Sprint", &IPlayerActions::OnSprint},
                {"Dance", &IPlayerActions::OnDance},
                {"Fly", &IPlayerActions::OnFly}}),
      m_Controller(*asset, "Controller", {{"SwapController", &IControllerActions::OnSwapController}}),
      m_Helicopter(*asset, "Helicopter",
                   {{"MoveDirection", &IHelicopterActions::OnMoveDirection},
                    {"Turn", &IHelicopterActions::OnTurn},
                    {"Lift", &IHelicopterActions::OnLift}}) {}

}
