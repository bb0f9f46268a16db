#pragma once

#include "vehicles/damage/damage_jobs.h"
#include "vehicles/damage/vehicle_damage_base.h"

namespace Logic::Vehicle::Damage {

/// One mesh that can be damaged. Its numbers run from 0 to 1.
struct VehiclePart {
    static void Describe(engine::TypeBuilder<VehiclePart>& type);

    engine::Ref<engine::MeshFilter> meshFilter;
    float strength = 0.5f;  ///< 1 is indestructible.
    float currentHealth = 1;
    float importance = 1;  ///< Its weight in the vehicle's health.
    engine::SceneEvent<float> onHealthChanged;
};

/// Dents and wears each part by its strength and by how near it is to the impact.
class AdvancedVehicleDamage final : public VehicleDamageBase {
public:
    static void Describe(engine::TypeBuilder<AdvancedVehicleDamage>& type);

    /// Restores the parts' health as well.
    void ResetMeshes() override;
    float GetOverallHealth() const;

    std::vector<VehiclePart> vehicleParts;
    engine::SceneEvent<float> getTotalHealth;

private:
    const Data::Vehicle::VehicleDamageData& Tuning() const override { return *data; }
    void AssignMeshes(const MeshHolders& found) override;
    MeshHolders Holders() const override;
    void Deform(const Impact& impact) override;
    void OnDamaged() override { getTotalHealth(GetOverallHealth()); }

    bool CanDeform(std::size_t index) const { return vehicleParts.at(index).meshFilter && HasMesh(index); }
    /// One finished job for each part.
    std::vector<VertexAnalysisJob> AnalyseParts(engine::Vector3 point) const;
    void DamagePart(std::size_t index, float averageDistance, Impact impact);

    engine::Ref<Data::Vehicle::AdvancedVehicleDamageData> data;
};

}
