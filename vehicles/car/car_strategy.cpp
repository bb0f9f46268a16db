/*
 * Binds a strategy to the car it drives and lets that car ask whether the binding is to itself.
 */
#include "vehicles/car/car_strategy.h"

#include "engine/core/type_builder.h"
#include "vehicles/car/car_base.h"

namespace Logic::Vehicle::Car {

void CarStrategy::Describe(engine::TypeBuilder<CarStrategy>& type) {
    type.State("car", &CarStrategy::car)
        .Method("Activate", &CarStrategy::Activate)
        .Method("Deactivate", &CarStrategy::Deactivate);
}

void CarStrategy::Initialize(CarBase& drivenCar) {
    car = drivenCar;
}

bool CarStrategy::Drives(const CarBase& candidate) const {
    // Compares addresses, so another car with equal parts does not match.
    return car.Get() == &candidate;
}

}
