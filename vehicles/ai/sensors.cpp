/*
 * Finds obstacles by casting a ray from a sensor's transform, shifted and tilted by the offsets in
 * its data.
 */
#include "vehicles/ai/sensors.h"

#include "engine/core/type_builder.h"

namespace Logic::Vehicle::AI {

void SensorBase::Describe(engine::TypeBuilder<SensorBase>& type) {
    type.Field("data", &SensorBase::data).Field("sensorTransform", &SensorBase::sensorTransform);
}

std::optional<engine::CastHit> RaycastSensor::DetectObstacle() const {
    // The tilt is a vector sum: forward (0, 0, 1) plus (0, -1, 0) points 45 degrees down.
    return engine::CastRay(Origin(), sensorTransform->Forward() + data->directionOffset, data->range,
                           data->obstacleLayer, engine::Triggers::Ignore);
}

void RaycastSensor::OnDrawDebug(engine::DebugDrawing& drawing) {
    drawing.Line(Origin(), Origin() + sensorTransform->Forward() * data->range, {1, 0, 0, 1});
}

}
