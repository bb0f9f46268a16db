/*
 * Gives typed access to the action maps of one input asset. The wrapper owns the asset and a bound
 * map for each action map, and its accessors hand out small handles by value. A handle passes
 * enabling, receivers and action lookups on to its bound map and has no state of its own, so
 * copies act on the same map. It must not outlive the wrapper.
 */
#pragma once

#include <memory>

#include "control/input/bound_map.h"

namespace Logic::Input {

/// A handle on one map of the wrapper. A receiver must remove itself before it ends.
template <class Receiver>
class MapActions {
public:
    explicit MapActions(BoundMap<Receiver>& boundMap) : map(&boundMap) {}

    // Const covers only the pointer, so the map can be changed through a temporary handle, as in
    // wrapper.Player().Enable().
    engine::ActionMap& Get() const { return map->Map(); }
    void Enable() const { Get().Enable(); }
    void Disable() const { Get().Disable(); }

    /// Null, and a receiver that is there already, are ignored.
    void AddCallbacks(Receiver* receiver) const { map->AddCallbacks(receiver); }
    void RemoveCallbacks(Receiver* receiver) const { map->RemoveCallbacks(receiver); }
    /// Makes it the only receiver.
    void SetCallbacks(Receiver* receiver) const { map->SetCallbacks(receiver); }

private:
    // Not owned. It points at a member of the wrapper, and is not null because the constructor
    // takes a reference.
    BoundMap<Receiver>* map;
};

// The accessors here and in the structs below look their action up by name at each call. The same
// names stand in the tables of the PlayerInputSystem constructor, so a renamed action has to be
// changed in both places and in the asset.
struct CarActions : MapActions<ICarActions> {
    using MapActions::MapActions;

    engine::InputAction& Throttle() const { return Get().FindAction("Throttle"); }
    engine::InputAction& Brake() const { return Get().FindAction("Brake"); }
    engine::InputAction& Steer() const { return Get().FindAction("Steer"); }
    engine::InputAction& SteerAcceleration() const { return Get().FindAction("SteerAcceleration"); }
    engine::InputAction& HandBrake() const { return Get().FindAction("HandBrake"); }
    engine::InputAction& Nitrous() const { return Get().FindAction("Nitrous"); }
    engine::InputAction& LWarning() const { return Get().FindAction("LWarning"); }
    engine::InputAction& RWarning() const { return Get().FindAction("RWarning"); }
    engine::InputAction& Warning() const { return Get().FindAction("Warning"); }
    engine::InputAction& Light() const { return Get().FindAction("Light"); }
    engine::InputAction& HeadLight() const { return Get().FindAction("HeadLight"); }
    engine::InputAction& FogLight() const { return Get().FindAction("FogLight"); }
    engine::InputAction& Horn() const { return Get().FindAction("Horn"); }
    engine::InputAction& ResetOrientation() const { return Get().FindAction("ResetOrientation"); }
};

struct CameraActions : MapActions<ICameraActions> {
    using MapActions::MapActions;

    engine::InputAction& Look() const { return Get().FindAction("Look"); }
    engine::InputAction& ChangeCameraPosition() const { return Get().FindAction("ChangeCameraPosition"); }
};

struct PlayerActions : MapActions<IPlayerActions> {
    using MapActions::MapActions;

    engine::InputAction& Move() const { return Get().FindAction("Move"); }
    engine::InputAction& Jump() const { return Get().FindAction("Jump"); }
    engine::InputAction& Crouch() const { return Get().FindAction("Crouch"); }
    engine::InputAction& Sprint() const { return Get().FindAction("Sprint"); }
    engine::InputAction& Dance() const { return Get().FindAction("Dance"); }
    engine::InputAction& Fly() const { return Get().FindAction("Fly"); }
};

struct ControllerActions : MapActions<IControllerActions> {
    using MapActions::MapActions;

    engine::InputAction& SwapController() const { return Get().FindAction("SwapController"); }
};

struct HelicopterActions : MapActions<IHelicopterActions> {
    using MapActions::MapActions;

    engine::InputAction& MoveDirection() const { return Get().FindAction("MoveDirection"); }
    engine::InputAction& Turn() const { return Get().FindAction("Turn"); }
    engine::InputAction& Lift() const { return Get().FindAction("Lift"); }
};

/// The game's action asset, data/input/actions.json, with its six maps resolved.
class PlayerInputSystem final : public engine::Object {
public:
    /// Throws if the asset lacks a map or an action.
    PlayerInputSystem();

    // The reference is good only until Dispose(), which destroys the asset.
    engine::ActionAsset& GetAsset() const { return *asset; }
    // Acts on the whole asset, where Enable() of a handle acts on one map.
    void Enable() { asset->Enable(); }
    void Disable() { asset->Disable(); }
    /// Destroys the asset. Nothing but the destructor may follow.
    void Dispose() { asset.reset(); }

    // Each call makes a new handle on the same bound map, so a reader may call the accessor once
    // to set its callbacks and again to enable the map.
    CarActions Car() { return CarActions(m_Car); }
    CameraActions Camera() { return CameraActions(m_Camera); }
    PlayerActions Player() { return PlayerActions(m_Player); }
    ControllerActions Controller() { return ControllerActions(m_Controller); }
    HelicopterActions Helicopter() { return HelicopterActions(m_Helicopter); }

private:
    // Stays ahead of the maps because they are built from it: members are built in this order and
    // destroyed in reverse.
    std::unique_ptr<engine::ActionAsset> asset;
    BoundMap<ICarActions> m_Car;
    BoundMap<ICameraActions> m_Camera;
    // Has no accessor above, and its actions are bound without handlers.
    BoundMap<IUIActions> m_UI;
    BoundMap<IPlayerActions> m_Player;
    BoundMap<IControllerActions> m_Controller;
    BoundMap<IHelicopterActions> m_Helicopter;
};

}
