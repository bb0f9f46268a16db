/*
 * Gives the AI one way to ask different sensors for an obstacle. The base holds the settings and
 * the transform, and a derived sensor decides how to look.
 */
#pragma once

#include <optional>

#include "engine/core/transform.h"
#include "engine/physics/casts.h"
#include "engine/render/debug_drawing.h"
#include "vehicles/ai/sensor_base_data.h"

namespace Logic::Vehicle::AI {

class SensorBase : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SensorBase>& type);

    // An empty result means that nothing was found; the controller then skips this sensor.
    virtual std::optional<engine::CastHit> DetectObstacle() const = 0;

protected:
    engine::Ref<Data::Vehicle::SensorBaseData> data;
    engine::Ref<engine::Transform> sensorTransform;
};

/// Looks along one ray. A trigger volume is no obstacle.
class RaycastSensor final : public SensorBase, public engine::DebugDrawable {
public:
    std::optional<engine::CastHit> DetectObstacle() const override;

private:
    void OnDrawDebug(engine::DebugDrawing& drawing) override;

    // The offset does not turn with the sensor: (0, 0, 1) shifts along the world's z axis whatever
    // the heading.
    engine::Vector3 Origin() const { return sensorTransform->Position() + data->positionOffset; }
};

}
