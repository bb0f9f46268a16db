/*
 * Translates the car's input actions into events on channels, so that listeners need not know
 * about phases or devices. Most actions pass through one of two helpers: RaiseHeld for those with
 * a press and a release, RaiseOnPress for those that fire once. Steering goes around both, as it
 * carries a value.
 */
#pragma once

#include "control/input/input_reader.h"
#include "foundation/events/typed_channels.h"

namespace Logic::Input {

class CarInputReader final : public MapReader<ICarActions, &PlayerInputSystem::Car> {
public:
    static void Describe(engine::TypeBuilder<CarInputReader>& type);

    CarInputReader() : MapReader({"Enabled car inputs", "Disabled car inputs", "Error setting up car input: "}) {}

    /// Whether tilting the device steers.
    bool ReadAccelerator() const { return readAccelerator; }
    // Raises nothing itself: after switching off, the last tilt raised stands until something else
    // steers.
    void SetReadAccelerator(bool value) { readAccelerator = value; }

private:
    using Context = const CallbackContext&;

    void OnEnable() override;
    void OnDisable() override;

    void OnThrottle(Context context) override { RaiseHeld(throttle, context); }
    void OnBrake(Context context) override { RaiseHeld(brake, context); }
    // Not filtered by phase, so the value read on cancel reaches the listeners too.
    void OnSteer(Context context) override { steer->Raise(context.ReadFloat()); }
    void OnSteerAcceleration(Context context) override;
    void OnHandBrake(Context context) override { RaiseHeld(handBrake, context); }
    void OnNitrous(Context context) override { RaiseOnPress(nitrous, context); }
    void OnLWarning(Context context) override { RaiseOnPress(lWarning, context); }
    void OnRWarning(Context context) override { RaiseOnPress(rWarning, context); }
    void OnWarning(Context context) override { RaiseOnPress(warning, context); }
    void OnLight(Context context) override { RaiseOnPress(light, context); }
    void OnHeadLight(Context context) override { RaiseOnPress(headLight, context); }
    void OnFogLight(Context context) override { RaiseOnPress(fogLight, context); }
    void OnHorn(Context context) override { RaiseHeld(horn, context); }
    void OnResetOrientation(Context context) override { RaiseOnPress(resetOrientation, context); }

    /// 1 or true on press, 0 or false on release.
    template <class Channel>
    static void RaiseHeld(const engine::Ref<Channel>& channel, Context context) {
        // A press and release give nothing, true, false; raising on Started as well would send a
        // false before the press. On a float channel the bool becomes 1 or 0, so how far a pedal
        // is pressed is not passed on.
        if (context.phase != engine::ActionPhase::Started) channel->Raise(context.IsPerformed());
    }

    static void RaiseOnPress(const engine::Ref<Global::VoidEventChannel>& channel, Context context) {
        // Without the check one press would raise the event up to three times, and a listener that
        // toggles a light would flip it each time.
        if (context.IsPerformed()) channel->Raise();
    }

    engine::Ref<Global::FloatEventChannel> steer, throttle, brake;
    // The channel's type decides what RaiseHeld sends: true here, 1 for throttle and brake.
    engine::Ref<Global::BoolEventChannel> handBrake, horn;
    engine::Ref<Global::VoidEventChannel> nitrous, light, headLight, fogLight, warning, lWarning, rWarning,
        resetOrientation;
    bool readAccelerator = false;
};

}
