#pragma once

#include <vector>

#include "engine/core/asset.h"
#include "engine/physics/wheel_collider.h"
#include "vehicles/car/wheel_side.h"

namespace Logic::Vehicle::Car {

class CarBase;

using WheelList = std::vector<engine::Ref<engine::WheelCollider>>;

/// Picks a car's wheels by where they lie from its centre of mass. One that is level with it is front, and right.
class CarTools final : public engine::Asset {
public:
    /// The steering wheels come last.
    WheelList GetAllWheels(const CarBase& car) const;
    WheelList GetWheels(const CarBase& car, WheelSide side) const;

    bool IsRearWheel(const engine::WheelCollider& wheel, const engine::Rigidbody& body) const;
    bool IsLeftWheel(const engine::WheelCollider& wheel, const engine::Rigidbody& body) const;
};

}
