#pragma once

#include "vehicles/car/car_strategy.h"
#include "vehicles/car/car_tools.h"

namespace Logic::Vehicle::Car {

/// A car's parts, for its strategy and its add-ons to find.
class CarBase : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CarBase>& type);

    const WheelList& SteeringWheels() const { return steeringWheels; }
    /// Those that do not steer.
    const WheelList& Wheels() const { return wheels; }
    engine::Ref<engine::Rigidbody> CarRigidbody() const { return carRigidbody; }
    engine::Ref<CarTools> GetCarTools() const { return carTools; }

    engine::Ref<CarStrategy> CurrentStrategy() const { return currentStrategy; }
    /// Deactivates the one before and activates this one, which is initialised first if it is new to the car.
    void SetCurrentStrategy(engine::Ref<CarStrategy> strategy);

protected:
    CarBase() = default;

private:
    WheelList steeringWheels;
    WheelList wheels;
    engine::Ref<engine::Rigidbody> carRigidbody;
    engine::Ref<CarStrategy> currentStrategy;
    engine::Ref<CarTools> carTools;
};

}
