/*
 * Pushes the car forward in each physics step while nitrous is active and above its minimum, and
 * drains the capacity. Otherwise it refills the capacity or switches itself off.
 */
#include "vehicles/addons/car_nitrous.h"

#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "vehicles/car/car_base.h"

namespace Logic::Vehicle::Car {

void CarNitrous::Describe(engine::TypeBuilder<CarNitrous>& type) {
    type.Field("car", &CarNitrous::car)
        .Field("data", &CarNitrous::data)
        .Field("GetRemainingCapacity", &CarNitrous::GetRemainingCapacity)
        .Field("currentCapacity", &CarNitrous::currentCapacity)
        .State("isActive", &CarNitrous::isActive, &CarNitrous::SetActive)
        .Method("Toggle", &CarNitrous::Toggle);
}

void CarNitrous::OnCreate() {
    carRigidbody = car->CarRigidbody();
}

void CarNitrous::OnFixedStep(float dt) {
    if (isActive && currentCapacity > data->minActivationCapacity) {
        carRigidbody->AddForce(carRigidbody->GetTransform().Forward() * data->nitrousBoostForce);
        currentCapacity -= dt * data->nitrousConsumptionRate;
    } else if (isActive && !data->rechargeWhileActive) {
        // This step neither refills nor reports; refilling begins with the next one.
        isActive = false;
        return;
    } else {
        // With rechargeWhileActive, an active boost also lands here at the minimum, so pushing and
        // refilling alternate around it.
        currentCapacity = engine::Clamp(currentCapacity + dt * data->nitrousRechargeRate, 0, data->nitrousCapacity);
    }
    // With 30 left of 120, listeners get 0.25.
    GetRemainingCapacity(currentCapacity / data->nitrousCapacity);
}

}
