/*
 * Connects four sliders to the car's data record. SetUp finds the car, copies the record into the
 * sliders and only then attaches the listeners. From there each handler writes its value to the
 * record and calls Activate on the car's strategy, so that the change takes hold.
 */
#include "game/panels/tune_ui.h"

#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace Logic::Game {
namespace {

constexpr float SetUpDelay = 3;

}

void TuneUI::Describe(engine::TypeBuilder<TuneUI>& type) {
    type.Field("torqueSlider", &TuneUI::torqueSlider)
        .Field("heightSlider", &TuneUI::heightSlider)
        .Field("frictionSlider", &TuneUI::frictionSlider)
        .Field("weightSlider", &TuneUI::weightSlider)
        .Field("showTuneButton", &TuneUI::showTuneButton)
        .Field("tuneInspector", &TuneUI::tuneInspector)
        .State("carStrategy", &TuneUI::carStrategy)
        .State("carData", &TuneUI::carData);
}

engine::Routine TuneUI::SetUp() {
    co_await engine::Seconds(SetUpDelay);
    carStrategy = engine::FindFirst<Vehicle::Car::RealisticCarStrategy>(engine::Search::IncludeInactive);
    // Returning here leaves the button and the sliders without listeners, so the handlers can use
    // carStrategy and carData without a check.
    if (!carStrategy) co_return;
    carData = carStrategy->CarData();

    // The record outlives a restart, and the sliders do not.
    torqueSlider->SetValueSilently(carData->maxEngineTorque);
    heightSlider->SetValueSilently(carData->suspensionDistance);
    frictionSlider->SetValueSilently(carData->forwardFrictionStiffness);
    weightSlider->SetValueSilently(carData->carMass);

    showTuneButton->onClick.AddListener({this, &TuneUI::ShowInspector});
    torqueSlider->onValueChanged.AddListener({this, &TuneUI::OnTorqueChanged});
    heightSlider->onValueChanged.AddListener({this, &TuneUI::OnHeightChanged});
    frictionSlider->onValueChanged.AddListener({this, &TuneUI::OnFrictionChanged});
    weightSlider->onValueChanged.AddListener({this, &TuneUI::OnWeightChanged});
}

// The inspector is given the same record that the sliders write, so both edit one set of values.
void TuneUI::ShowInspector() const {
    tuneInspector->Owner().SetActive(true);
    tuneInspector->Inspect(carData);
}

void TuneUI::OnTorqueChanged(float torque) const {
    carData->maxEngineTorque = torque;
    carStrategy->Activate();
}

void TuneUI::OnHeightChanged(float distance) const {
    carData->suspensionDistance = distance;
    carStrategy->Activate();
}

// One slider drives both stiffnesses, though it starts from the forward one. With 1.2 forward and
// 0.9 sideways it shows 1.2, and the first move makes the two equal.
void TuneUI::OnFrictionChanged(float stiffness) const {
    carData->forwardFrictionStiffness = carData->sidewaysFrictionStiffness = stiffness;
    carStrategy->Activate();
}

void TuneUI::OnWeightChanged(float mass) const {
    carData->carMass = mass;
    carStrategy->Activate();
}

}
