#pragma once

#include "control/input/car_input_reader.h"
#include "foundation/factories/factories.h"

namespace Logic::UI::Car {

/// Cycles through steering by the wheel, by buttons and by tilt, and remembers the choice.
class CarSteeringUIModifier final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CarSteeringUIModifier>& type);

    /// Applies the stored mode. The factory must have made both elements by now.
    void Initialize();
    void ChangeSteeringType();

private:
    /// As stored.
    enum SteeringType { Wheel, Buttons, Tilt, SteeringTypeCount };

    void ApplyChange() const;

    engine::Ref<Factory::UIFactory> factory;
    engine::Ref<Data::Global::StringVariable> steeringTypeAddress;  ///< The preference key.
    engine::Ref<Input::CarInputReader> carInputReader;
    engine::Ref<Data::Global::StringVariable> steerWheel, steerButtons;  ///< Element ids.

    engine::Ref<UIReference> steerWheelElement, steerButtonsElement;
    int currentSteeringType = Wheel;
};

}
