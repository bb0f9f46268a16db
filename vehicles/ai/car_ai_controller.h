#pragma once

#include <limits>

#include "engine/physics/rigidbody.h"
#include "foundation/references/interface_reference.h"
#include "vehicles/ai/car_ai_data.h"
#include "vehicles/ai/sensors.h"
#include "vehicles/ai/waypoints.h"
#include "vehicles/car/car_strategy.h"

namespace Logic::Vehicle::AI {

/// Drives a car round a route, swerves from what its sensors see, and backs out when it is stuck. Without a route it
/// lets go of the controls.
class CarAIController final : public engine::Component, public engine::DebugDrawable {
public:
    static void Describe(engine::TypeBuilder<CarAIController>& type);

    /// Replaces the route, and heads for its first waypoint.
    void GetWaypoints(Route newWaypoints);

    int WaypointIndex() const { return waypointIndex; }
    bool IsStuck() const { return isStuck; }

private:
    using Sensors = std::vector<engine::Ref<SensorBase>>;

    struct SensorDetection {
        bool detected = false;
        engine::Vector3 hitPoint;
        engine::Vector3 normal;
        float distance = std::numeric_limits<float>::max();  ///< From the car, not from the sensor.
    };

    void OnFirstFrame() override;
    void OnFixedStep(float dt) override;
    void OnDrawDebug(engine::DebugDrawing& drawing) override;

    void CheckStuck(float dt);
    void AdvanceWaypoint();
    void Steer(Car::ICarInput& input, const SensorDetection& obstacle) const;
    void PressPedals(Car::ICarInput& input, const SensorDetection& obstacle) const;
    void WorkFree(Car::ICarInput& input, float dt);

    engine::Vector3 WaypointPosition() const { return waypoints.at(waypointIndex)->Position(); }
    float DistanceTo(engine::Vector3 point) const { return glm::distance(carTransform->Position(), point); }
    SensorDetection Read(const Sensors& sensors) const;
    /// The cosine between the obstacle's normal and the car's heading: -1 for a wall that faces it.
    float Facing(const SensorDetection& obstacle) const { return glm::dot(obstacle.normal, carTransform->Forward()); }
    /// Negative to the car's left.
    float Side(const SensorDetection& obstacle) const { return carTransform->PointToLocal(obstacle.hitPoint).x; }

    engine::Ref<Data::Vehicle::CarAIData> data;
    engine::Ref<engine::Transform> carTransform;
    engine::Ref<engine::Rigidbody> carRigidbody;
    Global::InterfaceReference<Car::ICarInput> carInputReference;
    Global::InterfaceReference<IWaypoint> waypointReference;
    Sensors frontSensors;
    Sensors backSensors;
    RouteId waypointGroupID;

    engine::Ref<Car::ICarInput> carInput;
    Route waypoints;
    int waypointIndex = 0;
    float currentSpeed = 0;  ///< In km/h.
    bool isStuck = false;
    float stuckTimer = 0;
    float unstuckTimer = 0;
};

}
