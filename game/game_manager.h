#pragma once

#include <string>
#include <vector>

#include "control/player/basic_movement_data.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "foundation/singletons/singleton.h"
#include "foundation/variables/variables.h"
#include "vehicles/car/realistic_car_strategy.h"
#include "vehicles/damage/advanced_vehicle_damage.h"
#include "world/helpers/contact_helpers.h"
#include "world/spawning/object_spawner.h"

namespace Logic::Game {

/// Sets the city's play up when it is created: it places the car and the helicopter in front of the player, and
/// attaches its actions to the HUD's controls. Every scene reference is required. Later it brings the player, the car
/// and the helicopter back when they fall out of the world.
class GameManager final : public Global::Singleton<GameManager> {
public:
    static void Describe(engine::TypeBuilder<GameManager>& type);

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Brings back whatever of the player's has fallen out of the world.
    void OnFrame(float dt) override;

    void ResetControls() const;
    void FindPlayer();
    void SelectCar();
    void PlaceNewCar(engine::Vector3 spawnPoint);
    void PlaceNewHelicopter(engine::Vector3 spawnPoint);
    void AttachActions();
    /// The spawn point of this moment.
    engine::Vector3 GetPlayerForward() const;
    /// At rest, lifted off the ground by the offset's height, where the player can walk to it: at the spawn point plus
    /// the offset if there is room there, else nearer the player or beside them. Where the player can walk to no such
    /// place, at that point, on the surface nearest the ground under the player that holds all of it with room, else on
    /// the nearest surface; over no ground, at the point as it is.
    void PutDown(engine::SceneObject& vehicle, engine::Vector3 spawnPoint, engine::Vector3 offset) const;

    void SpawnCar();
    void SpawnHelicopter();
    void ShowGodMode() const { godModeUI->SetActive(true); }
    void EnableZibSpawn(bool isOn) const { zibSpawner->SetEnabled(isOn); }
    void EnableOskelSpawn(bool isOn) const { oskelSpawner->SetEnabled(isOn); }
    void EnableGorbleSpawn(bool isOn) const { gorbleSpawner->SetEnabled(isOn); }
    void ShowTuneCar();
    void EnableForce(bool isOn) const;
    void EnableJump(bool isOn) const { playerMoveData->jumpForce = isOn ? highJump : originalJump; }
    void FixCar() const;
    void MakeCharacterSmall(bool isOn) const;
    /// Keeps applying the car's record, which the inspector edits directly.
    engine::Routine TuneUpdate();

    std::vector<engine::Ref<engine::Template>> allCars;  ///< A car's id is its template's name.
    engine::Ref<engine::Template> helicopter;
    engine::Ref<ObjectSpawning::ObjectSpawner> zibSpawner, oskelSpawner, gorbleSpawner;
    engine::Ref<Data::Global::StringVariable> selectedCarAddress;  ///< The preference key of the car's id.
    engine::Ref<Data::Player::BasicMovementData> playerMoveData;
    float tuneUpdateTick = 0.1f;
    float highJump = 15;
    std::string defaultCarName;
    float forwardDistance = 2;
    engine::Vector3 carForwardOffset, helicopterForwardOffset;  ///< In world axes.
    engine::LayerMask groundLayers;    ///< What a vehicle that is put down stands on, and what a walk meets.
    engine::LayerMask obstacleLayers;  ///< What a vehicle that is put down leaves room for.
    engine::Ref<engine::SceneObject> godModeUI, tuneInspector;
    engine::Ref<engine::Button> spawnCarButton, spawnHelicopterButton, showGodModeButton, showTuneCarButton,
        fixCarButton;
    engine::Ref<engine::Toggle> zibSpawnToggle, oskelSpawnToggle, gorbleSpawnToggle, addForceToggle, highJumpToggle,
        smallToggle;

    engine::Ref<engine::Transform> playerTransform;
    engine::Vector3 playerStart;  ///< On the square; where a player who fell out comes back.
    float originalJump = 0;
    engine::Ref<engine::Template> selectedCar;
    engine::Ref<engine::SceneObject> carInstance;
    engine::Ref<Vehicle::Car::RealisticCarStrategy> carStrategy;
    engine::Ref<Vehicle::Damage::AdvancedVehicleDamage> carDamageSystem;
    engine::Ref<engine::SceneObject> helicopterInstance;
    engine::RoutineHandle tuneRoutine;
    std::vector<engine::Ref<Global::AddForceOnCollision>> forceOnCollisions;
};

}
