#pragma once

#include "engine/core/scene_event.h"
#include "vehicles/car/car_base.h"

namespace Logic::Vehicle::Car {

/// Runs the current strategy for as long as it is enabled. The events are raised with or without one.
class CarController final : public CarBase {
public:
    static void Describe(engine::TypeBuilder<CarController>& type);

    engine::SceneEvent<> onActivateStrategy;
    engine::SceneEvent<> onDeactivateStrategy;
    engine::SceneEvent<> onExecuteStrategy;

private:
    void OnEnable() override;
    void OnFixedStep(float dt) override;
    void OnDisable() override;
};

}
