/*
 * Groups a car's wheels by comparing their local positions with the body's centre of mass. Nothing
 * is cached, so moving that centre can change the next answer.
 */
#include "vehicles/car/car_tools.h"

#include "engine/core/transform.h"
#include "vehicles/car/car_base.h"

namespace Logic::Vehicle::Car {

WheelList CarTools::GetAllWheels(const CarBase& car) const {
    WheelList all = car.Wheels();
    all.insert(all.end(), car.SteeringWheels().begin(), car.SteeringWheels().end());
    return all;
}

WheelList CarTools::GetWheels(const CarBase& car, WheelSide side) const {
    const auto isOnSide = [&](const engine::WheelCollider& wheel) {
        switch (side) {
            case WheelSide::Rear: return IsRearWheel(wheel, *car.CarRigidbody());
            case WheelSide::Front: return !IsRearWheel(wheel, *car.CarRigidbody());
            case WheelSide::Left: return IsLeftWheel(wheel, *car.CarRigidbody());
            case WheelSide::Right: return !IsLeftWheel(wheel, *car.CarRigidbody());
            case WheelSide::All: return true;
        }
        // Reached by a side that no case names, which then selects no wheel.
        return false;
    };
    WheelList wheels = GetAllWheels(car);
    // Erasing keeps the order of GetAllWheels, which matters to callers that pair left and right
    // wheels by index.
    std::erase_if(wheels, [&](const auto& wheel) { return !isOnSide(*wheel); });
    return wheels;
}

bool CarTools::IsRearWheel(const engine::WheelCollider& wheel, const engine::Rigidbody& body) const {
    // With the centre at z = 0, a wheel at z = -1.2 is rear.
    return wheel.GetTransform().LocalPosition().z < body.CenterOfMass().z;
}

bool CarTools::IsLeftWheel(const engine::WheelCollider& wheel, const engine::Rigidbody& body) const {
    return wheel.GetTransform().LocalPosition().x < body.CenterOfMass().x;
}

}
