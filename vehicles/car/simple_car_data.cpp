/*
 * Registers the tuning values of a simple car with the engine's type builder, pairing a string
 * name with a member pointer for each and grouping them under three headings. No values are set
 * here, since the defaults stand beside the members in the header.
 */
#include "vehicles/car/simple_car_data.h"

#include "engine/core/type_builder.h"

namespace Data::Vehicle {

void SimpleCarData::Describe(engine::TypeBuilder<SimpleCarData>& type) {
    // The two speeds do separate work in the strategy: `maxSpeed` cuts the drive and scales the
    // steering, while `maxRpmSpeed` only scales the engine speed that is reported.
    type.Heading("Engine:")
        .Field("maxEngineTorque", &SimpleCarData::maxEngineTorque)
        .Field("maxBrakeTorque", &SimpleCarData::maxBrakeTorque)
        .Field("maxHandBrakeTorque", &SimpleCarData::maxHandBrakeTorque)
        .Field("torqueApplicationLerpSpeed", &SimpleCarData::torqueApplicationLerpSpeed)
        .Field("maxRpm", &SimpleCarData::maxRpm)
        .Field("maxSpeed", &SimpleCarData::maxSpeed)
        .Field("maxRpmSpeed", &SimpleCarData::maxRpmSpeed)
        .Heading("Wheels:")
        .Field("steeringLerpSpeed", &SimpleCarData::steeringLerpSpeed)
        .Field("maxSteeringAngle", &SimpleCarData::maxSteeringAngle)
        .Field("minSteeringReductionFactor", &SimpleCarData::minSteeringReductionFactor)
        .Field("powerWheels", &SimpleCarData::powerWheels)
        .Field("brakeWheels", &SimpleCarData::brakeWheels)
        .Field("handBrakeWheels", &SimpleCarData::handBrakeWheels)
        .Heading("Physics:")
        .Field("centerOfMass", &SimpleCarData::centerOfMass)
        .Field("wheelMass", &SimpleCarData::wheelMass)
        .Field("mass", &SimpleCarData::mass);
}

}
