/*
 * Supplies the base class with its tuning data and a plain list of mesh holders, and leaves the
 * buffers, events and repair to it.
 */
#pragma once

#include "vehicles/damage/vehicle_damage_base.h"

namespace Logic::Vehicle::Damage {

/// Dents every mesh alike, and keeps no health.
class SimpleVehicleDamage final : public VehicleDamageBase {
public:
    static void Describe(engine::TypeBuilder<SimpleVehicleDamage>& type);

private:
    const Data::Vehicle::VehicleDamageData& Tuning() const override { return *data; }
    void AssignMeshes(const MeshHolders& found) override { vehicleMeshes = found; }
    // Empty entries are passed on too, so an index means the same mesh here and in the base class.
    MeshHolders Holders() const override { return vehicleMeshes; }
    void Deform(const Impact& impact) override;

    engine::Ref<Data::Vehicle::SimpleVehicleDamageData> data;
    MeshHolders vehicleMeshes;
};

}
