/*
 * Registers the driving settings of the AI with the type builder: the two kinds of table row, then
 * the asset that holds the tables and the general limits. The controller reads the values anew as
 * it drives, and falls back on the general limits where no row applies.
 */
#include "vehicles/ai/car_ai_data.h"

#include "engine/core/type_builder.h"

namespace Data::Vehicle {

// Throttle and brake carry a range because PressPedals passes them to the input without a clamp of
// its own.
void SpeedControl::Describe(engine::TypeBuilder<SpeedControl>& type) {
    type.Field("distance", &SpeedControl::distance)
        .Field("minSpeed", &SpeedControl::minSpeed)
        .Field("throttle", &SpeedControl::throttle)
        .Range(0, 1)
        .Field("brake", &SpeedControl::brake)
        .Range(0, 1);
}

// maxSteer can do no more than lower maxSteeringValue: a row with 2 under a general limit of 1
// still gives 1.
void SteeringControl::Describe(engine::TypeBuilder<SteeringControl>& type) {
    type.Field("distance", &SteeringControl::distance)
        .Field("maxSteer", &SteeringControl::maxSteer)
        .Field("minSpeed", &SteeringControl::minSpeed);
}

// unstuckReverseThrottle is entered as a positive number and negated by WorkFree, so 0.7 drives
// backwards at 0.7.
void CarAIData::Describe(engine::TypeBuilder<CarAIData>& type) {
    type.Field("maxSteeringValue", &CarAIData::maxSteeringValue)
        .Range(0, 1)
        .Field("maxThrottleValue", &CarAIData::maxThrottleValue)
        .Range(0, 1)
        .Field("minBrakeValue", &CarAIData::minBrakeValue)
        .Range(0, 1)
        .Field("waypointDistance", &CarAIData::waypointDistance)
        .Field("avoidObstacles", &CarAIData::avoidObstacles)
        .Field("minSpeedThreshold", &CarAIData::minSpeedThreshold)
        .Field("timeBeforeStuck", &CarAIData::timeBeforeStuck)
        .Field("unstuckDuration", &CarAIData::unstuckDuration)
        .Field("unstuckThrottle", &CarAIData::unstuckThrottle)
        .Field("unstuckReverseThrottle", &CarAIData::unstuckReverseThrottle)
        .Field("unstuckSteeringValue", &CarAIData::unstuckSteeringValue)
        .Field("waypointPedalValues", &CarAIData::waypointPedalValues)
        .Field("obstaclePedalValues", &CarAIData::obstaclePedalValues)
        .Field("waypointSteeringValues", &CarAIData::waypointSteeringValues)
        .Field("obstacleSteeringValues", &CarAIData::obstacleSteeringValues);
}

}
