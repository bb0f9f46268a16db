/*
 * Turns the gear, the brake and the light switches into fades, blinking and switched extra
 * objects. Enabling sorts the lamps into lists by type and side, and the toggles work on those
 * lists. Each group that fades or blinks has its own routine handle, so new work on a group takes
 * the place of what ran before. The gear decides whether braking shows, and the front and head
 * lights share the back lights.
 */
#include "vehicles/lights/sedan_car_lights.h"

#include "engine/core/type_builder.h"

namespace Logic::Vehicle::Car {

void SedanCarLights::Describe(engine::TypeBuilder<SedanCarLights>& type) {
    using Self = SedanCarLights;
    type.Base<CarLightsBase>()
        .State("isRWarningOn", &Self::isRWarningOn)
        .State("isLWarningOn", &Self::isLWarningOn)
        .State("isWarningOn", &Self::isWarningOn)
        .State("isFrontLightOn", &Self::isFrontLightOn)
        .State("isHeadLightOn", &Self::isHeadLightOn)
        .State("isFogLightOn", &Self::isFogLightOn)
        .State("currentGear", &Self::currentGear)
        .Method("Gear", &Self::SetGear)
        .Method("ToggleBrake", &Self::ToggleBrake)
        .Method("ToggleFrontLight", &Self::ToggleFrontLight)
        .Method("ToggleHeadLight", &Self::ToggleHeadLight)
        .Method("ToggleFogLights", &Self::ToggleFogLights)
        .Method("ToggleBackLight", &Self::ToggleBackLight)
        .Method("ToggleLeftWarning", &Self::ToggleLeftWarning)
        .Method("ToggleRightWarning", &Self::ToggleRightWarning)
        .Method("ToggleWarning", &Self::ToggleWarning);
}

void SedanCarLights::OnEnable() {
    CacheLights();
    ResetLights();
}

// Four lists share LightType::Light and differ only by side, so a lamp marked both Front and Top
// is in two of them.
void SedanCarLights::CacheLights() {
    rWarningLights = GetLights(LightType::Warning, LightSide::Right);
    lWarningLights = GetLights(LightType::Warning, LightSide::Left);
    reverseLights = GetLights(LightType::Reverse, LightSide::Rear);
    brakeLights = GetLights(LightType::Brake, LightSide::Rear);
    frontLights = GetLights(LightType::Light, LightSide::Front);
    backLights = GetLights(LightType::Light, LightSide::Rear);
    headLights = GetLights(LightType::Light, LightSide::Top);
    fogLights = GetLights(LightType::Light, LightSide::Bottom);
}

void SedanCarLights::SetGear(int value) {
    // Stored before the brake call below, since ToggleBrake reads currentGear.
    if (std::exchange(currentGear, value) == value) return;
    const bool isReversing = currentGear <= 0;
    Replace(reverse, FadeLights(isReversing, reverseLights));
    if (isReversing) ToggleBrake(0);
}

void SedanCarLights::ToggleBrake(float brakeInput) {
    RestartFade(brake, brakeFade, brakeInput > 0 && currentGear > 0, brakeLights);
}

void SedanCarLights::ToggleFrontLight() {
    isFrontLightOn = !isFrontLightOn;
    ToggleExtraObjects(frontLights, isFrontLightOn);
    // While the head lights are on they already hold the back lights on: with both on, switching
    // the front lights off leaves the back lights lit.
    if (!isHeadLightOn) ToggleBackLight(isFrontLightOn);
}

void SedanCarLights::ToggleHeadLight() {
    isHeadLightOn = !isHeadLightOn;
    ToggleExtraObjects(headLights, isHeadLightOn);
    if (!isFrontLightOn) ToggleBackLight(isHeadLightOn);
}

void SedanCarLights::ToggleFogLights() {
    isFogLightOn = !isFogLightOn;
    ToggleExtraObjects(fogLights, isFogLightOn);
}

void SedanCarLights::ToggleBackLight(bool fadeIn) {
    Replace(backLight, FadeLights(fadeIn, backLights));
}

// With the left side blinking, a right toggle starts the right and, if disableOther is set, stops
// the left. The nested call passes false, so it goes only one level deep.
void SedanCarLights::ToggleIndicator(Indicator own, Indicator other, bool disableOther) {
    if (!own.isOn) {
        SwitchIndicator(own, true);
        if (disableOther && other.isOn) ToggleIndicator(other, own, false);
    } else if (std::exchange(isWarningOn, false)) {
        if (other.isOn) SwitchIndicator(other, false);
        SwitchIndicator(own, true);
    } else {
        SwitchIndicator(own, false);
    }
}

void SedanCarLights::ToggleWarning() {
    // Judged by the two sides, not by isWarningOn: with only the left on, both start together, and
    // with both on, even if switched on one by one, both stop.
    isWarningOn = !(isLWarningOn && isRWarningOn);
    SwitchIndicator(Left(), isWarningOn);
    SwitchIndicator(Right(), isWarningOn);
}

// Indicator holds references, so the copy passed here still changes the component's members.
void SedanCarLights::SwitchIndicator(Indicator indicator, bool on) {
    Replace(indicator.routine, on ? BlinkLights(indicator.lamps) : FadeLights(false, indicator.lamps));
    indicator.isOn = on;
}

}
