#pragma once

#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/inspector/object_inspector.h"
#include "vehicles/car/realistic_car_strategy.h"

namespace Logic::Game {

/// The tuning sliders, which write the shared record of the first realistic car and apply it. They work from three
/// seconds after its first frame, and not at all if there is no such car then.
class TuneUI final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<TuneUI>& type);

private:
    void OnFirstFrame() override { StartRoutine(SetUp()); }

    engine::Routine SetUp();
    void ShowInspector() const;
    void OnTorqueChanged(float torque) const;
    void OnHeightChanged(float distance) const;
    void OnFrictionChanged(float stiffness) const;
    void OnWeightChanged(float mass) const;

    engine::Ref<engine::Slider> torqueSlider, heightSlider, frictionSlider, weightSlider;
    engine::Ref<engine::Button> showTuneButton;
    engine::Ref<engine::ObjectInspector> tuneInspector;

    engine::Ref<Vehicle::Car::RealisticCarStrategy> carStrategy;
    engine::Ref<Data::Vehicle::RealisticCarData> carData;
};

}
