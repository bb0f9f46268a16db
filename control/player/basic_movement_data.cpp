/*
 * Registers the movement settings with the type builder, grouped under headings. The default
 * values stand in the header, and the movement strategy reads the settings from the asset whenever
 * it needs them.
 */
#include "control/player/basic_movement_data.h"

#include "engine/core/type_builder.h"

namespace Data::Player {

void BasicMovementData::Describe(engine::TypeBuilder<BasicMovementData>& type) {
    using Self = BasicMovementData;
    type.Heading("Movement")
        .Field("movementVelocity", &Self::movementVelocity)
        .Field("movementForceMode", &Self::movementForceMode)
        .Field("movementForce", &Self::movementForce)
        .Field("sprintMultiplier", &Self::sprintMultiplier)
        .Field("crouchMultiplier", &Self::crouchMultiplier)
        .Field("airMultiplier", &Self::airMultiplier)
        .Field("onGroundDrag", &Self::onGroundDrag)
        .Field("toggleSprint", &Self::toggleSprint);
    // The cooldown is in seconds and is also how long the Jumping state lasts.
    type.Heading("Jumping")
        .Field("jumpForceMode", &Self::jumpForceMode)
        .Field("jumpForce", &Self::jumpForce)
        .Field("jumpCooldown", &Self::jumpCooldown)
        .Field("onAirDrag", &Self::onAirDrag);
    // flyForce and its mode only correct the height; sideways flight uses movementForce times
    // flyMultiplier.
    type.Heading("Flying")
        .Field("flyHeight", &Self::flyHeight)
        .Field("flyForce", &Self::flyForce)
        .Field("flyForceMode", &Self::flyForceMode)
        .Field("flyMultiplier", &Self::flyMultiplier)
        .Field("toggleFly", &Self::toggleFly);
    // The centres go with the heights. Crouched, a collider 1 metre high centred at -0.5 has its
    // bottom at -1, the same as a standing one of 2 metres centred at 0, so the feet stay in
    // place.
    type.Heading("Crouching")
        .Field("playerHeight", &Self::playerHeight)
        .Field("crouchHeightMultiplier", &Self::crouchHeightMultiplier)
        .Field("standCheckDistance", &Self::standCheckDistance)
        .Field("toggleCrouch", &Self::toggleCrouch)
        .Field("crouchColliderCenter", &Self::crouchColliderCenter)
        .Field("defaultColliderCenter", &Self::defaultColliderCenter);
    type.Heading("Ground Check")
        .Field("groundCheckDistance", &Self::groundCheckDistance)
        .Field("groundLayer", &Self::groundLayer)
        .Field("raycastOffset", &Self::raycastOffset);
    // The limit itself is excluded: ground at exactly maxSlopeAngle does not count as a slope.
    type.Heading("Slope Handling")
        .Field("maxSlopeAngle", &Self::maxSlopeAngle)
        .Field("slopeDownforceMode", &Self::slopeDownforceMode)
        .Field("slopeDownforce", &Self::slopeDownforce);
    type.Heading("Others").Field("rotationLerpSpeed", &Self::rotationLerpSpeed);
}

}
