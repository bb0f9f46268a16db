/*
 * Keeps one steering mode as a number, and makes the two on-screen elements and the input reader
 * follow it. Initialize reads the mode from the preferences and ChangeSteeringType steps and
 * stores it; both end in ApplyChange, which does the switching.
 */
#include "game/hud/car_steering_ui_modifier.h"

#include "engine/storage/preferences.h"

namespace Logic::UI::Car {

void CarSteeringUIModifier::Describe(engine::TypeBuilder<CarSteeringUIModifier>& type) {
    using Self = CarSteeringUIModifier;
    type.Field("factory", &Self::factory)
        .Field("steeringTypeAddress", &Self::steeringTypeAddress)
        .Field("carInputReader", &Self::carInputReader)
        .Field("steerWheel", &Self::steerWheel)
        .Field("steerButtons", &Self::steerButtons)
        .State("steerWheelElement", &Self::steerWheelElement)
        .State("steerButtonsElement", &Self::steerButtonsElement)
        .State("currentSteeringType", &Self::currentSteeringType)
        .Method("Initialize", &Self::Initialize)
        .Method("ChangeSteeringType", &Self::ChangeSteeringType);
}

void CarSteeringUIModifier::Initialize() {
    // Steering falls back to the wheel when the preferences yield no choice.
    currentSteeringType =
        engine::Preferences().GetChoice(steeringTypeAddress->value, SteeringTypeCount).value_or(Wheel);
    steerButtonsElement = factory->GetFirstSpawnedElement(steerButtons->value);
    steerWheelElement = factory->GetFirstSpawnedElement(steerWheel->value);
    ApplyChange();
}

void CarSteeringUIModifier::ChangeSteeringType() {
    // The remainder closes the cycle: from Tilt, (2 + 1) % 3 = 0 is Wheel again.
    currentSteeringType = (currentSteeringType + 1) % SteeringTypeCount;
    engine::Preferences().SetInt(steeringTypeAddress->value, currentSteeringType);
    ApplyChange();
}

// Tilt hides both elements, as neither comparison holds then. An element that Initialize did not
// find is passed over.
void CarSteeringUIModifier::ApplyChange() const {
    if (steerWheelElement) steerWheelElement->Owner().SetActive(currentSteeringType == Wheel);
    if (steerButtonsElement) steerButtonsElement->Owner().SetActive(currentSteeringType == Buttons);
    carInputReader->SetReadAccelerator(currentSteeringType == Tilt);
}

}
