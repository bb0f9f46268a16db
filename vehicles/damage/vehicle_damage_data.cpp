/*
 * Registers the damage settings with the engine's builders under string names. The common settings
 * cover the dent itself, the collision threshold and the mesh setup, and the advanced ones add
 * what is needed to wear down single parts. Only names and member pointers are given here, no
 * values.
 */
#include "vehicles/damage/vehicle_damage_data.h"

#include "engine/core/type_builder.h"

namespace Data::Vehicle {

// `First` and `Last` decide which contact of a collision is taken as the point of impact.
void Describe(engine::EnumBuilder<ContactIndex>& type) {
    type.Value("First", ContactIndex::First).Value("Last", ContactIndex::Last);
}

void VehicleDamageData::Describe(engine::TypeBuilder<VehicleDamageData>& type) {
    using Self = VehicleDamageData;
    type.Field("deformationRadius", &Self::deformationRadius)
        .Field("deformationMultiplier", &Self::deformationMultiplier)
        .Field("deformationDepthOffset", &Self::deformationDepthOffset)
        .Field("minCollisionRelativeVelocity", &Self::minCollisionRelativeVelocity)
        .Field("maxVertexDeformations", &Self::maxVertexDeformations)
        .Field("jobBatchSize", &Self::jobBatchSize)
        .Field("autoAssignMeshes", &Self::autoAssignMeshes)
        .Field("contactIndex", &Self::contactIndex)
        .Field("stopAtDeformationPoint", &Self::stopAtDeformationPoint);
}

void AdvancedVehicleDamageData::Describe(engine::TypeBuilder<AdvancedVehicleDamageData>& type) {
    using Self = AdvancedVehicleDamageData;
    // The common fields come in through `Base`, so only the additions are listed. The three
    // default values are copied into parts when meshes are assigned automatically, and
    // `defaultHealth` is also what a repair restores.
    type.Base<VehicleDamageData>()
        .Field("strengthPowerFactor", &Self::strengthPowerFactor)
        .Field("damageNormalizationDivider", &Self::damageNormalizationDivider)
        .Field("defaultStrength", &Self::defaultStrength)
        .Field("defaultHealth", &Self::defaultHealth)
        .Field("maxDeformationReductionFactor", &Self::maxDeformationReductionFactor)
        .Field("defaultImportance", &Self::defaultImportance)
        .Field("partsDamageRadius", &Self::partsDamageRadius)
        .Field("radiusDamageFalloff", &Self::radiusDamageFalloff)
        .Field("minVerticesInRadius", &Self::minVerticesInRadius);
}

}
