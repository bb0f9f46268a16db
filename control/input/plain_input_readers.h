/*
 * Turns the callbacks of three action maps into raises of event channels. MapReader makes the
 * reader the receiver of the map named in its second template argument. From then on a callback
 * takes what it needs from its context and raises a channel at once, and no input state is kept in
 * between.
 */
#pragma once

#include "control/input/input_reader.h"
#include "foundation/events/typed_channels.h"

/// The readers that pass their actions on as they come.
namespace Logic::Input {

/// A button raises true when it is performed, and false when it is started and canceled.
class PlayerInputReader final : public MapReader<IPlayerActions, &PlayerInputSystem::Player> {
public:
    static void Describe(engine::TypeBuilder<PlayerInputReader>& type);

    // The texts stand in the order setup, cleanup, error. The last one ends in a colon and a space
    // because the exception's words are appended to it directly.
    PlayerInputReader()
        : MapReader({"Enabled player inputs", "Disabled player inputs", "Error setting up player input: "}) {}

private:
    // No phase is tested here, so the vector goes out whichever phase brought the callback.
    void OnMove(const CallbackContext& context) override { onMove->Raise(context.ReadVector2()); }
    void OnJump(const CallbackContext& context) override { onJump->Raise(context.IsPerformed()); }
    void OnCrouch(const CallbackContext& context) override { onCrouch->Raise(context.IsPerformed()); }
    void OnSprint(const CallbackContext& context) override { onSprint->Raise(context.IsPerformed()); }
    void OnDance(const CallbackContext& context) override { onDance->Raise(context.IsPerformed()); }
    void OnFly(const CallbackContext& context) override { onFly->Raise(context.IsPerformed()); }

    engine::Ref<Global::Vector2EventChannel> onMove;
    engine::Ref<Global::BoolEventChannel> onJump, onCrouch, onSprint, onDance, onFly;
};

class HelicopterInputReader final : public MapReader<IHelicopterActions, &PlayerInputSystem::Helicopter> {
public:
    static void Describe(engine::TypeBuilder<HelicopterInputReader>& type);

    HelicopterInputReader()
        : MapReader(
              {"Enabled helicopter inputs", "Disabled helicopter inputs", "Error setting up helicopter input: "}) {}

private:
    void OnMoveDirection(const CallbackContext& context) override { move->Raise(context.ReadVector2()); }
    // Sent in every phase, like the direction and the lift.
    void OnTurn(const CallbackContext& context) override { turn->Raise(context.ReadFloat()); }
    void OnLift(const CallbackContext& context) override { lift->Raise(context.ReadFloat()); }

    engine::Ref<Global::FloatEventChannel> lift, turn;
    engine::Ref<Global::Vector2EventChannel> move;
};

class ControllerInputReader final : public MapReader<IControllerActions, &PlayerInputSystem::Controller> {
public:
    static void Describe(engine::TypeBuilder<ControllerInputReader>& type);

    ControllerInputReader()
        : MapReader(
              {"Enabled controller inputs", "Disabled controller inputs", "Error setting up controller input: "}) {}

private:
    void OnSwapController(const CallbackContext& context) override {
        // The channel carries no value, so a listener could not tell a press from a release. A
        // press that passes through started, performed and canceled raises it once, not three
        // times.
        if (context.IsPerformed()) onSwap->Raise();
    }

    engine::Ref<Global::VoidEventChannel> onSwap;
};

}
