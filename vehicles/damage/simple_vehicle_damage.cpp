/*
 * Passes every impact at full speed to each mesh that can be dented, whatever its distance; the
 * vertex job's radius then limits the dent.
 */
#include "vehicles/damage/simple_vehicle_damage.h"

#include "engine/core/type_builder.h"

namespace Logic::Vehicle::Damage {

void SimpleVehicleDamage::Describe(engine::TypeBuilder<SimpleVehicleDamage>& type) {
    type.Base<VehicleDamageBase>()
        .Field("data", &SimpleVehicleDamage::data)
        .Field("vehicleMeshes", &SimpleVehicleDamage::vehicleMeshes);
}

void SimpleVehicleDamage::Deform(const Impact& impact) {
    for (std::size_t i = 0; i < vehicleMeshes.size(); ++i) {
        if (vehicleMeshes[i] && HasMesh(i)) DeformMesh(i, *vehicleMeshes[i], impact);
    }
}

}
