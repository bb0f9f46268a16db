#pragma once

#include "engine/core/scene_event.h"
#include "engine/physics/rigidbody.h"
#include "vehicles/addons/car_nitrous_data.h"

namespace Logic::Vehicle::Car {

class CarBase;

/// Pushes the car forward from a tank that refills while it is off.
class CarNitrous final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CarNitrous>& type);

    void Toggle() { isActive = !isActive; }
    void SetActive(bool value) { isActive = value; }

    engine::SceneEvent<float> GetRemainingCapacity;  ///< Share of the tank, 0 to 1.

private:
    void OnCreate() override;
    void OnFixedStep(float dt) override;

    engine::Ref<CarBase> car;
    engine::Ref<Data::Vehicle::CarNitrousData> data;
    float currentCapacity = 1;
    bool isActive = false;
    engine::Ref<engine::Rigidbody> carRigidbody;
};

}
