/*
 * Carries the current strategy through its life: initialised and activated on enable, executed in
 * each fixed step and deactivated on disable, with the matching event raised after the strategy
 * has acted.
 */
#include "vehicles/car/car_controller.h"

#include "engine/core/type_builder.h"

namespace Logic::Vehicle::Car {

void CarController::Describe(engine::TypeBuilder<CarController>& type) {
    type.Base<CarBase>()
        .Field("onActivateStrategy", &CarController::onActivateStrategy)
        .Field("onDeactivateStrategy", &CarController::onDeactivateStrategy)
        .Field("onExecuteStrategy", &CarController::onExecuteStrategy);
}

void CarController::OnEnable() {
    if (const auto strategy = CurrentStrategy()) {
        // Initialises even a strategy that already drives this car, so its wheel lists are
        // gathered afresh.
        strategy->Initialize(*this);
        strategy->Activate();
    }
    onActivateStrategy();
}

void CarController::OnFixedStep(float /*dt*/) {
    if (const auto strategy = CurrentStrategy()) strategy->Execute();
    onExecuteStrategy();
}

void CarController::OnDisable() {
    if (const auto strategy = CurrentStrategy()) strategy->Deactivate();
    onDeactivateStrategy();
}

}
