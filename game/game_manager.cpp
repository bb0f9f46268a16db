/*
 * Sets up a play scene and keeps it playable: it places a car and a helicopter in front of the
 * player, connects the buttons and toggles, and brings back what falls out of the world. OnCreate
 * runs its steps in a fixed order, since the later ones use the player's transform and the
 * selected car that the earlier ones stored. The spawn buttons and the fall check in OnFrame share
 * SpawnCar and SpawnHelicopter, which move a vehicle that exists and create one only if it is
 * gone. PutDown chooses the final place in both cases.
 */
#include "game/game_manager.h"

#include "control/player/basic_movement_strategy.h"
#include "engine/physics/wheel_collider.h"
#include "engine/storage/preferences.h"
#include "game/panels/god_ui.h"
#include "world/helpers/fallen_out.h"
#include "world/helpers/stand_search.h"
#include "world/helpers/standing.h"

namespace Logic::Game {
namespace {

constexpr float SmallScale = 0.2f;

/// Nothing of the motion that the object had where it was comes along, not even its wheels' roll. The rotation stays.
void MoveAtRest(engine::Transform& transform, engine::Vector3 position) {
    transform.SetPosition(position);
    const engine::SceneObject& object = transform.Owner();
    // The body is optional; an object without one is simply moved.
    if (const auto body = object.GetComponent<engine::Rigidbody>()) {
        body->SetVelocity({});
        body->SetAngularVelocity({});
    }
    for (const auto& wheel : object.GetComponentsInChildren<engine::WheelCollider>()) wheel->SetRpm(0);
}

bool HasFallenOut(const engine::Ref<engine::SceneObject>& object) {
    // A null object counts as not fallen, so the frame check never recreates a vehicle that is
    // gone.
    return object && Global::HasFallenOut(object->GetTransform().Position());
}

/// A vehicle tumbles as it falls; it comes back on its wheels, with its heading.
void TurnUpright(const engine::Ref<engine::SceneObject>& vehicle) {
    engine::Transform& transform = vehicle->GetTransform();
    // Only the turn about the vertical axis is kept: angles of (30, 90, 170) become (0, 90, 0).
    transform.SetEulerAngles({0, transform.EulerAngles().y, 0});
}

}

void GameManager::Describe(engine::TypeBuilder<GameManager>& type) {
    type.Field("allCars", &GameManager::allCars)
        .Field("helicopter", &GameManager::helicopter)
        .Field("zibSpawner", &GameManager::zibSpawner)
        .Field("oskelSpawner", &GameManager::oskelSpawner)
        .Field("gorbleSpawner", &GameManager::gorbleSpawner)
        .Field("selectedCarAddress", &GameManager::selectedCarAddress)
        .Field("playerMoveData", &GameManager::playerMoveData)
        .Field("tuneUpdateTick", &GameManager::tuneUpdateTick)
        .Field("highJump", &GameManager::highJump)
        .Field("defaultCarName", &GameManager::defaultCarName)
        .Field("forwardDistance", &GameManager::forwardDistance)
        .Field("carForwardOffset", &GameManager::carForwardOffset)
        .Field("helicopterForwardOffset", &GameManager::helicopterForwardOffset)
        .Field("groundLayers", &GameManager::groundLayers)
        .Field("obstacleLayers", &GameManager::obstacleLayers)
        .Field("godModeUI", &GameManager::godModeUI)
        .Field("tuneInspector", &GameManager::tuneInspector)
        .Field("spawnCarButton", &GameManager::spawnCarButton)
        .Field("spawnHelicopterButton", &GameManager::spawnHelicopterButton)
        .Field("showGodModeButton", &GameManager::showGodModeButton)
        .Field("showTuneCarButton", &GameManager::showTuneCarButton)
        .Field("fixCarButton", &GameManager::fixCarButton)
        .Field("zibSpawnToggle", &GameManager::zibSpawnToggle)
        .Field("oskelSpawnToggle", &GameManager::oskelSpawnToggle)
        .Field("gorbleSpawnToggle", &GameManager::gorbleSpawnToggle)
        .Field("addForceToggle", &GameManager::addForceToggle)
        .Field("highJumpToggle", &GameManager::highJumpToggle)
        .Field("smallToggle", &GameManager::smallToggle)
        .State("playerTransform", &GameManager::playerTransform)
        .State("playerStart", &GameManager::playerStart)
        .State("originalJump", &GameManager::originalJump)
        .State("selectedCar", &GameManager::selectedCar)
        .State("carInstance", &GameManager::carInstance)
        .State("carStrategy", &GameManager::carStrategy)
        .State("carDamageSystem", &GameManager::carDamageSystem)
        .State("helicopterInstance", &GameManager::helicopterInstance)
        .State("forceOnCollisions", &GameManager::forceOnCollisions);
}

void GameManager::OnCreate() {
    Singleton::OnCreate();
    // A duplicate stops here, before it places vehicles or adds listeners. Its playerTransform
    // stays empty, which OnFrame relies on.
    if (!IsInstance()) return;
    // Read before the high jump toggle is connected, so that it is the force without that toggle's
    // change.
    originalJump = playerMoveData->jumpForce;
    ResetControls();
    FindPlayer();

    // Needs the transform that FindPlayer stored. Both vehicles start from this one point, and
    // each adds its own offset.
    const engine::Vector3 spawnPoint = GetPlayerForward();
    SelectCar();
    PlaceNewCar(spawnPoint);
    AttachActions();
    PlaceNewHelicopter(spawnPoint);

    // Searched once both vehicles exist, so that a pusher on either of them can be found too.
    forceOnCollisions = engine::FindAll<Global::AddForceOnCollision>();
    EnableForce(false);
}

// A duplicate is left out because it returned from OnCreate before it read the original jump force
// and so has nothing to restore.
void GameManager::OnDestroy() {
    // The record outlives the scene, and the next manager would take a raised force for the original.
    if (IsInstance() && playerMoveData) EnableJump(false);
}

// Runs before AttachActions, when the toggles do not yet have this manager's listeners, so the two
// spawners are switched off by direct calls. The zib spawner and its toggle are left as they are.
void GameManager::ResetControls() const {
    EnableOskelSpawn(false);
    EnableGorbleSpawn(false);
    godModeUI->SetActive(false);
    tuneInspector->SetActive(false);
    for (const auto& toggle : {oskelSpawnToggle, gorbleSpawnToggle, addForceToggle, highJumpToggle, smallToggle}) {
        toggle->SetIsOn(false);
    }
}

void GameManager::FindPlayer() {
    // A BasicMovementStrategy must be present by now. The root is taken so that a move carries the
    // whole player and not just the part that holds the strategy.
    playerTransform = engine::FindFirst<Player::BasicMovementStrategy>()->GetTransform().Root();
    // The place to which OnFrame returns a player that has fallen out.
    playerStart = playerTransform->Position();
    for (const auto& spawner : {zibSpawner, oskelSpawner, gorbleSpawner}) spawner->SetTargetTransform(playerTransform);
}

void GameManager::SelectCar() {
    const auto findCar = [this](const std::string& name) {
        const auto found = std::ranges::find_if(allCars, [&](const auto& car) { return car->Name() == name; });
        return found == allCars.end() ? nullptr : *found;
    };
    // An empty id counts as none.
    const auto isKnown = [&](const std::string& name) { return name.empty() || findCar(name); };
    std::string id = engine::Preferences().GetChoice(selectedCarAddress->value, isKnown).value_or("");
    // Without a usable choice the default is taken and also written back, so that the preference
    // names a car from then on.
    if (id.empty()) {
        id = defaultCarName;
        engine::Preferences().SetString(selectedCarAddress->value, id);
    }
    // The default name must belong to a car in allCars, since PlaceNewCar dereferences what is
    // found here.
    selectedCar = findCar(id);
}

void GameManager::PlaceNewCar(engine::Vector3 spawnPoint) {
    // The car is created at the plain offset position first, because PutDown needs an existing
    // object to find a place for.
    carInstance = engine::Instantiate(*selectedCar, spawnPoint + carForwardOffset, {});
    PutDown(*carInstance, spawnPoint, carForwardOffset);
    // Both references belong to this one instance, so they have to be fetched again for each new
    // car.
    carStrategy = carInstance->GetComponentInChildren<Vehicle::Car::RealisticCarStrategy>();
    carDamageSystem = carInstance->GetComponentInChildren<Vehicle::Damage::AdvancedVehicleDamage>();
}

void GameManager::AttachActions() {
    spawnCarButton->onClick.AddListener({this, &GameManager::SpawnCar});
    spawnHelicopterButton->onClick.AddListener({this, &GameManager::SpawnHelicopter});
    showGodModeButton->onClick.AddListener({this, &GameManager::ShowGodMode});
    zibSpawnToggle->onValueChanged.AddListener({this, &GameManager::EnableZibSpawn});
    oskelSpawnToggle->onValueChanged.AddListener({this, &GameManager::EnableOskelSpawn});
    gorbleSpawnToggle->onValueChanged.AddListener({this, &GameManager::EnableGorbleSpawn});
    showTuneCarButton->onClick.AddListener({this, &GameManager::ShowTuneCar});
    addForceToggle->onValueChanged.AddListener({this, &GameManager::EnableForce});
    highJumpToggle->onValueChanged.AddListener({this, &GameManager::EnableJump});
    fixCarButton->onClick.AddListener({this, &GameManager::FixCar});
    smallToggle->onValueChanged.AddListener({this, &GameManager::MakeCharacterSmall});
}

// With the player at (0, 0, 0), facing along z, and a forwardDistance of 5, the result is (0, 0,
// 5).
engine::Vector3 GameManager::GetPlayerForward() const {
    return playerTransform->Position() + playerTransform->Forward() * forwardDistance;
}

// Asks FindStand first, then StandAt, and keeps the wanted point if neither gives a place, so the
// vehicle is moved in any case. A spawn point of (0, 0, 5) with an offset of (0, 1, 2) makes the
// wanted point (0, 1, 7).
void GameManager::PutDown(engine::SceneObject& vehicle, engine::Vector3 spawnPoint, engine::Vector3 offset) const {
    const engine::Vector3 wanted = spawnPoint + offset;
    const engine::Vector3 player = playerTransform->Position();
    engine::Vector3 position = wanted;
    if (const auto stand = Global::FindStand(vehicle, wanted, offset.y, player, playerMoveData->maxSlopeAngle,
                                             groundLayers, obstacleLayers)) {
        position = *stand;
    } else if (const auto fallback = Global::StandAt(vehicle, wanted, offset.y, player, groundLayers, obstacleLayers)) {
        position = *fallback;
    }
    MoveAtRest(vehicle.GetTransform(), position);
}

void GameManager::OnFrame(float /*dt*/) {
    if (!playerTransform) return;  // a duplicate, on its way out
    // The player first, so that the vehicle that it rides comes back in front of it, not where it fell.
    if (Global::HasFallenOut(playerTransform->Position())) MoveAtRest(*playerTransform, playerStart);
    // Upright first, for the vehicle to stand on its wheels or skids.
    if (HasFallenOut(carInstance)) {
        TurnUpright(carInstance);
        // The car exists here, since HasFallenOut is false for null, so this moves it and creates
        // no second one.
        SpawnCar();
    }
    if (HasFallenOut(helicopterInstance)) {
        TurnUpright(helicopterInstance);
        SpawnHelicopter();
    }
}

void GameManager::PlaceNewHelicopter(engine::Vector3 spawnPoint) {
    helicopterInstance = engine::Instantiate(*helicopter, spawnPoint + helicopterForwardOffset, {});
    PutDown(*helicopterInstance, spawnPoint, helicopterForwardOffset);
}

void GameManager::SpawnCar() {
    const engine::Vector3 spawnPoint = GetPlayerForward();
    // A moved car keeps its rotation and its cached components; PlaceNewCar fetches them anew for
    // a new car.
    carInstance ? PutDown(*carInstance, spawnPoint, carForwardOffset) : PlaceNewCar(spawnPoint);
}

void GameManager::SpawnHelicopter() {
    const engine::Vector3 spawnPoint = GetPlayerForward();
    helicopterInstance ? PutDown(*helicopterInstance, spawnPoint, helicopterForwardOffset)
                       : PlaceNewHelicopter(spawnPoint);
    // Called last, when helicopterInstance is set and in place. The panel may be absent.
    if (const auto godUI = GodUI::Instance()) godUI->FindHeli();
}

void GameManager::ShowTuneCar() {
    // Ends the loop of an earlier click; otherwise each click would add another one.
    tuneRoutine.Stop();
    tuneRoutine = StartRoutine(TuneUpdate());
    tuneInspector->SetActive(true);
}

engine::Routine GameManager::TuneUpdate() {
    for (;;) {
        // Waits before the first Activate, so the first update comes one tick after the click. The
        // loop has no end of its own and runs until it is stopped from outside.
        co_await engine::Seconds(tuneUpdateTick);
        // Read afresh in each round, so the loop carries on with a new car's strategy and skips
        // the round while there is none.
        if (carStrategy) carStrategy->Activate();
    }
}

void GameManager::EnableForce(bool isOn) const {
    for (const auto& pusher : forceOnCollisions) {
        // The list was filled once in OnCreate, and an entry's object may have been destroyed
        // since.
        if (pusher) pusher->SetEnabled(isOn);
    }
}

void GameManager::FixCar() const {
    // Does nothing for a car without a damage system.
    if (carDamageSystem) carDamageSystem->ResetMeshes();
}

void GameManager::MakeCharacterSmall(bool isOn) const {
    // Sets the scale outright, 0.2 for on and 1 for off, so repeated calls do not add up.
    playerTransform->SetLocalScale(engine::Vector3(isOn ? SmallScale : 1));
}

}
