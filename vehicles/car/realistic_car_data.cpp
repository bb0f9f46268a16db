/*
 * Publishes the realistic car's tuning record to the engine under four headings. The strategy
 * reads the torque, gearbox, steering, brake and anti-roll values while it runs, so a change to
 * them acts without further calls. Springs, masses, friction, wheel shape, the centre of mass and
 * the choice of driven and handbraked wheels reach the car through Activate, which has to be
 * called again after they change.
 */
#include "vehicles/car/realistic_car_data.h"

#include "engine/core/type_builder.h"

namespace Data::Vehicle {

// Some values depend on each other. shiftUpRPM lies below cutoffRPM (6440 against 6800), so the
// gearbox can shift before the limiter cuts in, and cutoffRPM lies below maxEngineRPM, because the
// engine's speed is clamped to that maximum and could not reach a higher cutoff.
void RealisticCarData::Describe(engine::TypeBuilder<RealisticCarData>& type) {
    // The gap between the shift points must be wider than the step between two gears. Shifting
    // from first to second at 6440 rpm brings the engine to about 6440 * 2.36 / 3.83 = 3968 rpm,
    // well above shiftDownRPM at 2300, so the gearbox does not shift straight back.
    type.Heading("Engine:")
        .Field("maxEngineTorque", &RealisticCarData::maxEngineTorque)
        .Field("maxEngineRPM", &RealisticCarData::maxEngineRPM)
        .Field("cutoffRPM", &RealisticCarData::cutoffRPM)
        .Field("minEngineRPM", &RealisticCarData::minEngineRPM)
        .Field("rpmRate", &RealisticCarData::rpmRate)
        .Field("cutoffTimer", &RealisticCarData::cutoffTimer)
        .Field("cutoffRPMOffset", &RealisticCarData::cutoffRPMOffset)
        .Field("torqueCurve", &RealisticCarData::torqueCurve)
        .Heading("Transmission:")
        .Field("gears", &RealisticCarData::gears)
        .Field("excessiveTorqueReductionFactor", &RealisticCarData::excessiveTorqueReductionFactor)
        .Field("finalDriveRatio", &RealisticCarData::finalDriveRatio)
        .Field("shiftUpRPM", &RealisticCarData::shiftUpRPM)
        .Field("shiftDownRPM", &RealisticCarData::shiftDownRPM)
        .Field("gearShiftingRPM", &RealisticCarData::gearShiftingRPM)
        .Field("gearShiftDelay", &RealisticCarData::gearShiftDelay)
        .Field("clutchEngageSpeed", &RealisticCarData::clutchEngageSpeed)
        .Field("gearChangeSlipLimit", &RealisticCarData::gearChangeSlipLimit)
        .Field("manualShift", &RealisticCarData::manualShift)
        .Field("powerWheels", &RealisticCarData::powerWheels)
        .Heading("Suspension:")
        .Field("suspensionDistance", &RealisticCarData::suspensionDistance)
        .Field("springStiffness", &RealisticCarData::springStiffness)
        .Field("damperStrength", &RealisticCarData::damperStrength)
        .Field("wheelDampingRate", &RealisticCarData::wheelDampingRate)
        .Field("antiRollForce", &RealisticCarData::antiRollForce)
        .Field("wheelMass", &RealisticCarData::wheelMass)
        .Field("carMass", &RealisticCarData::carMass)
        .Heading("Handling:")
        .Field("maxSteeringAngle", &RealisticCarData::maxSteeringAngle)
        .Field("downforceCoefficient", &RealisticCarData::downforceCoefficient)
        .Field("airDragCoefficient", &RealisticCarData::airDragCoefficient)
        .Field("steeringSpeed", &RealisticCarData::steeringSpeed)
        .Field("maxSteeringSpeed", &RealisticCarData::maxSteeringSpeed)
        .Field("steeringCurve", &RealisticCarData::steeringCurve)
        .Field("forwardFrictionStiffness", &RealisticCarData::forwardFrictionStiffness)
        .Field("sidewaysFrictionStiffness", &RealisticCarData::sidewaysFrictionStiffness)
        .Field("maxBrakeTorque", &RealisticCarData::maxBrakeTorque)
        .Field("handBrakeTorque", &RealisticCarData::handBrakeTorque)
        .Field("handBrakeWheels", &RealisticCarData::handBrakeWheels)
        .Field("frontBrakeBias", &RealisticCarData::frontBrakeBias)
        .Field("maxSlipRatio", &RealisticCarData::maxSlipRatio)
        .Field("absThreshold", &RealisticCarData::absThreshold)
        .Field("counterSteeringFactor", &RealisticCarData::counterSteeringFactor)
        .Field("centerOfMass", &RealisticCarData::centerOfMass)
        .Field("wheelRadius", &RealisticCarData::wheelRadius)
        .Field("wheelCenter", &RealisticCarData::wheelCenter);
}

}
