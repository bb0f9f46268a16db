/*
 * Copies hub poses from wheel colliders to the visible wheel transforms in every fixed step, once
 * for the plain wheels and once for the steering wheels.
 */
#include "vehicles/car/wheel_updater.h"

#include "engine/core/type_builder.h"

namespace Logic::Vehicle::Car {

namespace {

void Follow(const std::vector<engine::Ref<engine::Transform>>& transforms, const WheelList& colliders) {
    // The transforms set the count, so each of them needs a collider at its index, while surplus
    // colliders are ignored.
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        const engine::WheelCollider& wheel = *colliders.at(i);
        transforms[i]->SetPositionAndRotation(wheel.HubPosition(), wheel.HubRotation());
    }
}

}

void WheelUpdater::Describe(engine::TypeBuilder<WheelUpdater>& type) {
    type.Field("wheelsTransforms", &WheelUpdater::wheelsTransforms)
        .Field("steeringWheelsTransforms", &WheelUpdater::steeringWheelsTransforms)
        .Field("wheels", &WheelUpdater::wheels)
        .Field("steeringWheels", &WheelUpdater::steeringWheels);
}

void WheelUpdater::OnFixedStep(float /*dt*/) {
    Follow(wheelsTransforms, wheels);
    Follow(steeringWheelsTransforms, steeringWheels);
}

}
