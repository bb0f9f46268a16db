/*
 * Spreads one collision over the separate parts of a vehicle, wearing down their health and
 * denting their meshes. `Deform` first measures for all parts how many vertices lie near the
 * impact and how far away they are on average, then damages those that qualify. `DamagePart` turns
 * that distance, the impact speed and the part's strength into a health loss and a reduced speed
 * for the base class's dent. A part's index in `vehicleParts` must match its index in the base
 * class's mesh buffers.
 */
#include "vehicles/damage/advanced_vehicle_damage.h"

#include "engine/core/transform.h"
#include "engine/core/type_builder.h"
#include "engine/jobs/jobs.h"

namespace Logic::Vehicle::Damage {

void VehiclePart::Describe(engine::TypeBuilder<VehiclePart>& type) {
    type.Field("meshFilter", &VehiclePart::meshFilter);
    type.Field("strength", &VehiclePart::strength).Range(0, 1);
    type.Field("currentHealth", &VehiclePart::currentHealth).Range(0, 1);
    type.Field("importance", &VehiclePart::importance).Range(0, 1);
    type.Field("onHealthChanged", &VehiclePart::onHealthChanged);
}

void AdvancedVehicleDamage::Describe(engine::TypeBuilder<AdvancedVehicleDamage>& type) {
    using Self = AdvancedVehicleDamage;
    type.Base<VehicleDamageBase>()
        .Field("data", &Self::data)
        .Field("vehicleParts", &Self::vehicleParts)
        .Field("getTotalHealth", &Self::getTotalHealth)
        .Property("overallHealth", &Self::GetOverallHealth);
}

void AdvancedVehicleDamage::ResetMeshes() {
    VehicleDamageBase::ResetMeshes();
    for (std::size_t i = 0; i < vehicleParts.size(); ++i) {
        // Parts without a prepared mesh keep their health and send no event.
        if (!HasMesh(i)) continue;
        VehiclePart& part = vehicleParts[i];
        part.currentHealth = data->defaultHealth;
        part.onHealthChanged(part.currentHealth);
    }
    getTotalHealth(1);
}

float AdvancedVehicleDamage::GetOverallHealth() const {
    float health = 0;
    float importance = 0;
    for (const VehiclePart& part : vehicleParts) {
        health += part.importance * part.currentHealth;
        importance += part.importance;
    }
    // The average is weighted: health 0.5 at importance 1 and health 1 at importance 0.5 give 1 /
    // 1.5, about 0.67. Without any importance the sum is returned as it is, which avoids dividing
    // by zero.
    return importance > 0 ? health / importance : health;
}

void AdvancedVehicleDamage::AssignMeshes(const MeshHolders& found) {
    vehicleParts.clear();
    for (const auto& holder : found) {
        vehicleParts.push_back({holder, data->defaultStrength, data->defaultHealth, data->defaultImportance, {}});
    }
}

MeshHolders AdvancedVehicleDamage::Holders() const {
    MeshHolders holders;
    for (const VehiclePart& part : vehicleParts) holders.push_back(part.meshFilter);
    return holders;
}

void AdvancedVehicleDamage::Deform(const Impact& impact) {
    const std::vector<VertexAnalysisJob> analyses = AnalyseParts(impact.point);
    for (std::size_t i = 0; i < analyses.size(); ++i) {
        // `CanDeform` is asked again because a skipped part has a count of 0, which would pass if
        // `minVerticesInRadius` were 0.
        if (CanDeform(i) && analyses[i].vertexCount >= data->minVerticesInRadius && vehicleParts[i].strength < 1) {
            DamagePart(i, analyses[i].averageDistance, impact);
        }
    }
}

std::vector<VertexAnalysisJob> AdvancedVehicleDamage::AnalyseParts(engine::Vector3 point) const {
    // There is a job even for a part that is skipped, so that results keep the parts' indices. Its
    // empty vertex span yields a count of 0.
    std::vector<VertexAnalysisJob> jobs(vehicleParts.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (!CanDeform(i)) continue;
        jobs[i] = {.vertices = Vertices(i),
                   .collisionPoint = vehicleParts[i].meshFilter->GetTransform().PointToLocal(point),
                   .damageRadius = data->partsDamageRadius};
    }
    engine::RunJobChain<VertexAnalysisJob>(jobs);
    return jobs;
}

void AdvancedVehicleDamage::DamagePart(std::size_t index, float averageDistance, Impact impact) {
    VehiclePart& part = vehicleParts.at(index);
    const float nearness = 1 - engine::InverseLerp(0, data->partsDamageRadius, averageDistance);
    const float weakness = 1 - part.strength;
    const float yield = std::pow(weakness, data->strengthPowerFactor);
    const float damage = std::pow(nearness, data->radiusDamageFalloff) * impact.speed * yield;

    // Weakness counts here and again inside `damage`. For strength 0.5, power factor 2, nearness
    // 0.5, falloff 1 and speed 10, `yield` is 0.25 and `damage` 1.25; a divider of 10 then takes
    // 0.0625 off the health.
    const float health = std::max(0.0f, part.currentHealth - weakness * damage / data->damageNormalizationDivider);
    // The old value is compared with the new one, so a part already at zero sends no further
    // events.
    if (std::exchange(part.currentHealth, health) != health) part.onHealthChanged(health);

    // `impact` is a copy, so the lowered speed affects this part alone. Worn parts dent less, but
    // the health factor does not fall below `maxDeformationReductionFactor`.
    impact.speed = damage * yield * std::max(part.currentHealth, data->maxDeformationReductionFactor);
    DeformMesh(index, *part.meshFilter, impact);
}

}
