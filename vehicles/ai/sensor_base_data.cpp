/*
 * Registers the ray settings of a sensor with the type builder, so that sensors can share them as
 * an asset.
 */
#include "vehicles/ai/sensor_base_data.h"

#include "engine/core/type_builder.h"

namespace Data::Vehicle {

void SensorBaseData::Describe(engine::TypeBuilder<SensorBaseData>& type) {
    type.Field("positionOffset", &SensorBaseData::positionOffset)
        .Field("directionOffset", &SensorBaseData::directionOffset)
        .Field("range", &SensorBaseData::range)
        .Field("obstacleLayer", &SensorBaseData::obstacleLayer);
}

}
