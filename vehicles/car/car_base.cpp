/*
 * Publishes a car's parts to the engine and hands the car over from one strategy to the next.
 */
#include "vehicles/car/car_base.h"

#include "engine/core/type_builder.h"

namespace Logic::Vehicle::Car {

void CarBase::Describe(engine::TypeBuilder<CarBase>& type) {
    type.Field("steeringWheels", &CarBase::steeringWheels)
        .Field("wheels", &CarBase::wheels)
        .Field("carRigidbody", &CarBase::carRigidbody)
        .Field("currentStrategy", &CarBase::currentStrategy)
        .Field("carTools", &CarBase::carTools)
        .Property("CurrentStrategy", &CarBase::CurrentStrategy, &CarBase::SetCurrentStrategy);
}

void CarBase::SetCurrentStrategy(engine::Ref<CarStrategy> strategy) {
    if (currentStrategy) currentStrategy->Deactivate();
    currentStrategy = strategy;
    if (!strategy) return;
    // A strategy fresh from another car still holds that car's wheels and body, so it is
    // initialised before Activate touches them.
    if (!strategy->Drives(*this)) strategy->Initialize(*this);
    strategy->Activate();
}

}
