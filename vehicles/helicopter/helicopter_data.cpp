/*
 * Registers the helicopter's tuning values, from engine and thrust to the physics of the body,
 * with the type builder.
 */
#include "vehicles/helicopter/helicopter_data.h"

#include "engine/core/type_builder.h"

namespace Data::Vehicle {

// Some values depend on each other. The controller clamps the engine force between minEngineForce
// and maxEngineForce and divides by the latter, which must therefore be above zero.
// liftDecreaseStartHeight has to lie below maxHeight, so that the climbing force has a span to
// fade over.
void HelicopterData::Describe(engine::TypeBuilder<HelicopterData>& type) {
    // Mass, both drags, maxAngularVelocity and centerOfMass are handed to the rigid body when the
    // controller is enabled, so a later change waits for the next enabling. The others are read
    // while the steps run.
    type.Field("maxEngineForce", &HelicopterData::maxEngineForce)
        .Field("minEngineForce", &HelicopterData::minEngineForce)
        .Field("engineResponseRate", &HelicopterData::engineResponseRate)
        .Field("engineForceIncreaseRate", &HelicopterData::engineForceIncreaseRate)
        .Field("maxForwardForce", &HelicopterData::maxForwardForce)
        .Field("maxSideForce", &HelicopterData::maxSideForce)
        .Field("movementResponseRate", &HelicopterData::movementResponseRate)
        .Field("airResistance", &HelicopterData::airResistance)
        .Field("movementLiftPenalty", &HelicopterData::movementLiftPenalty)
        .Field("maxTurnForce", &HelicopterData::maxTurnForce)
        .Field("forwardTurnReduction", &HelicopterData::forwardTurnReduction)
        .Field("turnReductionCoefficient", &HelicopterData::turnReductionCoefficient)
        .Field("maxHeight", &HelicopterData::maxHeight)
        .Field("liftDecreaseStartHeight", &HelicopterData::liftDecreaseStartHeight)
        .Field("baseLiftForce", &HelicopterData::baseLiftForce)
        .Field("groundCheckDistance", &HelicopterData::groundCheckDistance)
        .Field("groundCheckOffset", &HelicopterData::groundCheckOffset)
        .Field("groundLayer", &HelicopterData::groundLayer)
        .Field("stabilizationStrength", &HelicopterData::stabilizationStrength)
        .Field("maxTiltAngle", &HelicopterData::maxTiltAngle)
        .Field("tiltResponseRate", &HelicopterData::tiltResponseRate)
        .Field("angularDrag", &HelicopterData::angularDrag)
        .Field("drag", &HelicopterData::drag)
        .Field("mass", &HelicopterData::mass)
        .Field("maxAngularVelocity", &HelicopterData::maxAngularVelocity)
        .Field("centerOfMass", &HelicopterData::centerOfMass);
}

}
