/*
 * Declares the interfaces through which input actions reach their receivers. BoundMap pairs an
 * action with a pointer to one of these methods and adds it to the action's started, performed and
 * canceled signals. An implementation therefore has to check the context's phase wherever a press
 * must count once, or differ from a release.
 */
#pragma once

#include "engine/input/input_action.h"

/// What listens to an action map. Each method hears all three notifications of its action.
namespace Logic::Input {

using CallbackContext = engine::ActionContext;

// All methods are pure, so a new one must be overridden in every concrete receiver, CarInputReader
// included. BoundMap holds receivers as raw pointers and does not delete them, so a receiver has
// to be removed before it is destroyed.
class ICarActions {
public:
    virtual ~ICarActions() = default;

    virtual void OnThrottle(const CallbackContext& context) = 0;
    virtual void OnBrake(const CallbackContext& context) = 0;
    virtual void OnSteer(const CallbackContext& context) = 0;
    // Apart from OnSteer because CarInputReader filters it by device and by its own switch, then
    // raises both on the same channel.
    virtual void OnSteerAcceleration(const CallbackContext& context) = 0;
    virtual void OnHandBrake(const CallbackContext& context) = 0;
    virtual void OnNitrous(const CallbackContext& context) = 0;
    virtual void OnLWarning(const CallbackContext& context) = 0;
    virtual void OnRWarning(const CallbackContext& context) = 0;
    virtual void OnWarning(const CallbackContext& context) = 0;
    virtual void OnLight(const CallbackContext& context) = 0;
    virtual void OnHeadLight(const CallbackContext& context) = 0;
    virtual void OnFogLight(const CallbackContext& context) = 0;
    virtual void OnHorn(const CallbackContext& context) = 0;
    virtual void OnResetOrientation(const CallbackContext& context) = 0;
};

class ICameraActions {
public:
    virtual ~ICameraActions() = default;

    // CameraInputReader reads a two-dimensional value here, except for touches, which it looks up
    // itself.
    virtual void OnLook(const CallbackContext& context) = 0;
    virtual void OnChangeCameraPosition(const CallbackContext& context) = 0;
};

// Has no methods to point to, so a BoundMap over it can only look its actions up.
class IUIActions {
public:
    virtual ~IUIActions() = default;
};

class IPlayerActions {
public:
    virtual ~IPlayerActions() = default;

    virtual void OnMove(const CallbackContext& context) = 0;
    virtual void OnJump(const CallbackContext& context) = 0;
    virtual void OnCrouch(const CallbackContext& context) = 0;
    virtual void OnSprint(const CallbackContext& context) = 0;
    virtual void OnDance(const CallbackContext& context) = 0;
    virtual void OnFly(const CallbackContext& context) = 0;
};

// One method is enough: BoundMap needs the interface only as the class its method pointers belong
// to.
class IControllerActions {
public:
    virtual ~IControllerActions() = default;

    virtual void OnSwapController(const CallbackContext& context) = 0;
};

class IHelicopterActions {
public:
    virtual ~IHelicopterActions() = default;

    virtual void OnMoveDirection(const CallbackContext& context) = 0;
    virtual void OnTurn(const CallbackContext& context) = 0;
    virtual void OnLift(const CallbackContext& context) = 0;
};

}
