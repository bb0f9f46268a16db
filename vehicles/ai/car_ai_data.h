#pragma once

#include <vector>

#include "engine/core/asset.h"

namespace Data::Vehicle {

/// Applies within `distance` and above `minSpeed`.
struct SpeedControl {
    static void Describe(engine::TypeBuilder<SpeedControl>& type);

    float distance = 0;
    float minSpeed = 0;
    float throttle = 0;
    float brake = 0;
};

/// Applies within `distance` and above `minSpeed`.
struct SteeringControl {
    static void Describe(engine::TypeBuilder<SteeringControl>& type);

    float distance = 0;
    float maxSteer = 0;
    float minSpeed = 0;
};

/// Speeds are in km/h. The first row that applies counts, so the tables go by rising distance.
class CarAIData final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<CarAIData>& type);

    float maxSteeringValue = 1;
    float maxThrottleValue = 1;
    float minBrakeValue = 0;
    float waypointDistance = 5;  ///< A waypoint this near is reached.
    bool avoidObstacles = true;

    float minSpeedThreshold = 2;
    float timeBeforeStuck = 2;
    float unstuckDuration = 2;  ///< Counted from when the car moves again.
    float unstuckThrottle = 0.8f;
    float unstuckReverseThrottle = 0.7f;
    float unstuckSteeringValue = 1;

    std::vector<SpeedControl> waypointPedalValues;
    std::vector<SpeedControl> obstaclePedalValues;
    std::vector<SteeringControl> waypointSteeringValues;
    std::vector<SteeringControl> obstacleSteeringValues;
};

}
