#pragma once

#include "engine/core/asset.h"

namespace engine {
template <class Enum>
class EnumBuilder;
}

namespace Data::Vehicle {

enum class ContactIndex { First, Last };

void Describe(engine::EnumBuilder<ContactIndex>& type);

struct VehicleDamageData : engine::Asset {
    static void Describe(engine::TypeBuilder<VehicleDamageData>& type);

    float deformationRadius = 0.1f;  ///< In the mesh's units.
    float deformationMultiplier = 0.1f;
    float deformationDepthOffset = 0.2f;      ///< Metres from the contact to the point that draws the vertices in.
    float minCollisionRelativeVelocity = 10;  ///< In m/s. An impact must be faster.
    int maxVertexDeformations = 50;           ///< For each job worker, in each mesh.
    int jobBatchSize = 64;
    bool autoAssignMeshes = true;
    ContactIndex contactIndex = ContactIndex::First;
    /// Otherwise a deep dent throws the vertices near the point past it, and out of the body as spikes.
    bool stopAtDeformationPoint = false;

protected:
    VehicleDamageData() = default;
};

struct AdvancedVehicleDamageData final : VehicleDamageData {
    static void Describe(engine::TypeBuilder<AdvancedVehicleDamageData>& type);

    float strengthPowerFactor = 2;
    float damageNormalizationDivider = 100;
    float defaultStrength = 0.3f;
    float defaultHealth = 1;
    float maxDeformationReductionFactor = 0.2f;  ///< The share of a sound part's dent that a worn one still takes.
    float defaultImportance = 1;
    float partsDamageRadius = 1;  ///< In the mesh's units.
    float radiusDamageFalloff = 1;
    int minVerticesInRadius = 3;
};

struct SimpleVehicleDamageData final : VehicleDamageData {};

}
