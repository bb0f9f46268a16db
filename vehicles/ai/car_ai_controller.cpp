/*
 * Turns a route and sensor readings into throttle, brake and steering. The first frame resolves
 * the input and looks up the route. Each fixed step then measures the speed, drops lost waypoints
 * and checks whether the car is stuck. A stuck car gets its controls from WorkFree alone;
 * otherwise the waypoint advances, and Steer and PressPedals share one reading of the front
 * sensors. Both pick their values from tables by distance and speed.
 */
#include "vehicles/ai/car_ai_controller.h"

#include "vehicles/vehicle_math.h"

namespace Logic::Vehicle::AI {

namespace {

/// Null if none applies.
template <class Row>
const Row* FindRow(const std::vector<Row>& table, float distance, float speed) {
    // The first match wins, so near rows must come first: with rows for 10 and 30, a distance of
    // 20 takes the second, but in reverse order a distance of 5 would stop at 30.
    const auto found =
        std::ranges::find_if(table, [&](const Row& row) { return distance <= row.distance && speed > row.minSpeed; });
    return found == table.end() ? nullptr : &*found;
}

void Drive(Car::ICarInput& input, float throttle, float steer) {
    input.SetThrottle(throttle);
    input.SetSteer(steer);
    // Clears a brake that PressPedals may have set on an earlier step.
    input.SetBrake(0);
}

}

void CarAIController::Describe(engine::TypeBuilder<CarAIController>& type) {
    type.Field("data", &CarAIController::data)
        .Field("carTransform", &CarAIController::carTransform)
        .Field("carRigidbody", &CarAIController::carRigidbody)
        .Field("carInputReference", &CarAIController::carInputReference)
        .Field("waypointReference", &CarAIController::waypointReference)
        .Field("frontSensors", &CarAIController::frontSensors)
        .Field("backSensors", &CarAIController::backSensors)
        .Field("waypointGroupID", &CarAIController::waypointGroupID)
        .State("carInput", &CarAIController::carInput)
        .State("waypoints", &CarAIController::waypoints)
        .State("waypointIndex", &CarAIController::waypointIndex)
        .State("currentSpeed", &CarAIController::currentSpeed)
        .State("isStuck", &CarAIController::isStuck)
        .State("stuckTimer", &CarAIController::stuckTimer)
        .State("unstuckTimer", &CarAIController::unstuckTimer);
}

void CarAIController::GetWaypoints(Route newWaypoints) {
    waypoints = std::move(newWaypoints);
    // An old index could lie past the end of a shorter route.
    waypointIndex = 0;
}

void CarAIController::OnFirstFrame() {
    carInput = carInputReference.Value();
    const engine::Ref<IWaypoint> registry = waypointReference.Value();
    // Without a registry or a matching group, a route handed over earlier stays in place. Groups
    // register when they are created, so that must happen before this lookup.
    if (auto route = registry ? registry->GetWaypointGroup(waypointGroupID) : std::nullopt) {
        GetWaypoints(std::move(*route));
    }
    if (waypoints.empty()) engine::LogWarning("\"{}\" has no route to follow.", Name());
}

void CarAIController::OnFixedStep(float dt) {
    Car::ICarInput* input = carInput.Get();
    if (!input) return;
    currentSpeed = RoadSpeed(*carRigidbody);
    // Losing a waypoint can leave the index past the end, where WaypointPosition would throw:
    // index 3 of 4 becomes 0 once three remain.
    if (std::erase(waypoints, nullptr) > 0 && waypointIndex >= std::ssize(waypoints)) waypointIndex = 0;
    if (waypoints.empty()) return Drive(*input, 0, 0);

    // Must precede WorkFree, as it refills the timer that WorkFree runs down.
    CheckStuck(dt);
    if (isStuck) return WorkFree(*input, dt);

    AdvanceWaypoint();
    // With avoidance off, an empty detection makes both calls below follow the waypoint alone.
    // WorkFree reads the sensors regardless.
    const SensorDetection obstacle = data->avoidObstacles ? Read(frontSensors) : SensorDetection{};
    Steer(*input, obstacle);
    PressPedals(*input, obstacle);
}

void CarAIController::OnDrawDebug(engine::DebugDrawing& drawing) {
    for (const auto& waypoint : waypoints) {
        drawing.WireSphere(waypoint->Position(), data->waypointDistance, {1, 1, 0, 1});
    }
}

void CarAIController::CheckStuck(float dt) {
    if (currentSpeed >= data->minSpeedThreshold) {
        stuckTimer = 0;
        return;
    }
    stuckTimer += dt;
    if (stuckTimer < data->timeBeforeStuck) return;
    // While the car stays slow, stuckTimer remains over its limit and this repeats on each step.
    // The countdown thus starts to run down only when the car has picked up speed.
    isStuck = true;
    unstuckTimer = data->unstuckDuration;
}

void CarAIController::AdvanceWaypoint() {
    if (DistanceTo(WaypointPosition()) < data->waypointDistance) {
        // The route is a loop: after index 3 of 4 comes 0. The division needs a route that isn't
        // empty, which OnFixedStep has checked.
        waypointIndex = (waypointIndex + 1) % static_cast<int>(waypoints.size());
    }
}

void CarAIController::Steer(Car::ICarInput& input, const SensorDetection& obstacle) const {
    const engine::Vector3 way = carTransform->PointToLocal(WaypointPosition());
    // The angle to the waypoint in radians, positive to the right: a local (3, 0, 4) gives
    // asin(0.6), about 0.64. The clamp guards against rounding past 1, for which asin has no
    // result.
    float steer = std::asin(engine::Clamp(engine::Normalized(way).x, -1, 1));
    float limit = data->maxSteeringValue;
    const auto lowerLimit = [&](const auto& table, float distance) {
        // The tables can tighten the limit but never widen it, and the stricter of the two rows
        // holds.
        if (const auto* row = FindRow(table, distance, currentSpeed)) limit = std::min(limit, row->maxSteer);
    };

    lowerLimit(data->waypointSteeringValues, glm::length(way));
    if (obstacle.detected) {
        lowerLimit(data->obstacleSteeringValues, obstacle.distance);
        // Replaces the waypoint's steering. A wall met head-on has a Facing of -1, so a hit on the
        // left gives 1, to the right, and one on the right gives -1. A wall almost parallel to the
        // car gives almost no steering.
        steer = Side(obstacle) < 0 ? -Facing(obstacle) : Facing(obstacle);
    }
    input.SetSteer(engine::Clamp(steer, -limit, limit));
}

void CarAIController::PressPedals(Car::ICarInput& input, const SensorDetection& obstacle) const {
    // An obstacle's row takes precedence. If none fits its distance and speed, the waypoint's row
    // applies, and after that the defaults.
    const auto* row = obstacle.detected ? FindRow(data->obstaclePedalValues, obstacle.distance, currentSpeed) : nullptr;
    if (!row) row = FindRow(data->waypointPedalValues, DistanceTo(WaypointPosition()), currentSpeed);
    input.SetThrottle(row ? row->throttle : data->maxThrottleValue);
    input.SetBrake(row ? row->brake : data->minBrakeValue);
}

void CarAIController::WorkFree(Car::ICarInput& input, float dt) {
    unstuckTimer -= dt;
    const SensorDetection front = Read(frontSensors);
    const SensorDetection back = Read(backSensors);
    // Blocked at both ends or at neither, the sensors favour no side, so the car backs out
    // straight.
    if (front.detected == back.detected) {
        Drive(input, -data->unstuckReverseThrottle, 0);
    } else if (front.detected) {
        // The opposite sign to Steer, because the car is reversing: wheels turned towards the
        // obstacle swing the nose away from it.
        const float steer = Side(front) > 0 ? -Facing(front) : Facing(front);
        Drive(input, -data->unstuckReverseThrottle, steer * data->unstuckSteeringValue);
    } else {
        const float steer = Side(back) < 0 ? -Facing(back) : Facing(back);
        Drive(input, data->unstuckThrottle, steer * data->unstuckSteeringValue);
    }

    if (unstuckTimer > 0) return;
    isStuck = false;
    // Gives the car the full timeBeforeStuck again before it can count as stuck.
    stuckTimer = 0;
}

CarAIController::SensorDetection CarAIController::Read(const Sensors& sensors) const {
    SensorDetection nearest;
    for (const auto& sensor : sensors) {
        const auto hit = sensor ? sensor->DetectObstacle() : std::nullopt;
        // The distance starts at the largest float, so the first hit is taken; on a tie the
        // earlier sensor keeps its place.
        if (hit && DistanceTo(hit->point) < nearest.distance) {
            nearest = {true, hit->point, hit->normal, DistanceTo(hit->point)};
        }
    }
    return nearest;
}

}
