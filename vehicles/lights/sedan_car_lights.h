#pragma once

#include "vehicles/lights/car_lights_base.h"

namespace Logic::Vehicle::Car {

/// Front, head, fog, back, brake and reverse lights, the indicators and the hazard lights.
class SedanCarLights final : public CarLightsBase {
public:
    static void Describe(engine::TypeBuilder<SedanCarLights>& type);

    /// 0 and below is reverse.
    void SetGear(int value);
    /// In reverse the brake lamps stay off, since the brake pedal drives.
    void ToggleBrake(float brakeInput);

    // These three switch only their lamps' extra objects. The back lights are on with either of the first two.
    void ToggleFrontLight();
    void ToggleHeadLight();
    void ToggleFogLights();
    void ToggleBackLight(bool fadeIn);

    // During the hazard, either leaves its own side blinking alone.
    void ToggleLeftWarning(bool disableOtherWarning) { ToggleIndicator(Left(), Right(), disableOtherWarning); }
    void ToggleRightWarning(bool disableOtherWarning) { ToggleIndicator(Right(), Left(), disableOtherWarning); }
    /// The hazard lights.
    void ToggleWarning();

private:
    /// The members that make up one side's indicator.
    struct Indicator {
        const Lamps& lamps;
        engine::RoutineHandle& routine;
        bool& isOn;
    };

    void OnEnable() override;
    void OnDisable() override { ResetLights(); }
    void CacheLights() override;

    Indicator Left() { return {lWarningLights, lWarning, isLWarningOn}; }
    Indicator Right() { return {rWarningLights, rWarning, isRWarningOn}; }
    void ToggleIndicator(Indicator own, Indicator other, bool disableOther);
    void SwitchIndicator(Indicator indicator, bool on);

    Lamps rWarningLights, lWarningLights, reverseLights, brakeLights, frontLights, backLights, headLights, fogLights;
    engine::RoutineHandle rWarning, lWarning, reverse, brake, backLight;
    Fade brakeFade;

    bool isRWarningOn = false;
    bool isLWarningOn = false;
    bool isWarningOn = false;
    bool isFrontLightOn = false;
    bool isHeadLightOn = false;
    bool isFogLightOn = false;
    int currentGear = 1;
};

}
