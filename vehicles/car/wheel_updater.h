#pragma once

#include "engine/core/transform.h"
#include "vehicles/car/car_tools.h"

namespace Logic::Vehicle::Car {

/// Makes the visible wheels follow the wheel colliders of the same index.
class WheelUpdater final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WheelUpdater>& type);

private:
    void OnFixedStep(float dt) override;

    std::vector<engine::Ref<engine::Transform>> wheelsTransforms;
    std::vector<engine::Ref<engine::Transform>> steeringWheelsTransforms;
    WheelList wheels;
    WheelList steeringWheels;
};

}
