#pragma once

#include "engine/core/asset.h"
#include "engine/core/layers.h"
#include "engine/core/math.h"
#include "engine/physics/rigidbody.h"

namespace Data::Player {

/// Forces are added once in every fixed step; lengths are metres.
struct BasicMovementData final : engine::Asset {
    static void Describe(engine::TypeBuilder<BasicMovementData>& type);

    float movementVelocity = 4;  ///< The speed limit, before the multipliers.
    engine::ForceMode movementForceMode = engine::ForceMode::VelocityChange;
    float movementForce = 4;
    float sprintMultiplier = 1.5f;
    float crouchMultiplier = 0.5f;
    float airMultiplier = 0.5f;
    float onGroundDrag = 5;
    bool toggleSprint = false;

    engine::ForceMode jumpForceMode = engine::ForceMode::VelocityChange;
    float jumpForce = 7;
    float jumpCooldown = 0.8f;
    float onAirDrag = 0;

    float flyHeight = 10;  ///< Above where the player last stood.
    float flyForce = 5;
    engine::ForceMode flyForceMode = engine::ForceMode::VelocityChange;
    float flyMultiplier = 0.8f;
    bool toggleFly = false;

    float playerHeight = 2;
    float crouchHeightMultiplier = 0.5f;
    float standCheckDistance = 1.1f;
    bool toggleCrouch = false;
    engine::Vector3 crouchColliderCenter{0, -0.5f, 0};
    engine::Vector3 defaultColliderCenter;

    float groundCheckDistance = 1.1f;
    engine::LayerMask groundLayer;
    engine::Vector3 raycastOffset;  ///< Where the ground ray and the headroom ray start, from the player's position.

    float maxSlopeAngle = 40;
    engine::ForceMode slopeDownforceMode = engine::ForceMode::VelocityChange;
    float slopeDownforce = 2;

    float rotationLerpSpeed = 10;
};

}
