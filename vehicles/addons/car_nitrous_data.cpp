/*
 * Registers the nitrous tuning values with the engine's type builder, under the names of their
 * members. A field added to the struct stays undescribed until it is chained here too.
 */
#include "vehicles/addons/car_nitrous_data.h"

#include "engine/core/type_builder.h"

namespace Data::Vehicle {

void CarNitrousData::Describe(engine::TypeBuilder<CarNitrousData>& type) {
    type.Field("nitrousCapacity", &CarNitrousData::nitrousCapacity)
        .Field("nitrousBoostForce", &CarNitrousData::nitrousBoostForce)
        .Field("nitrousRechargeRate", &CarNitrousData::nitrousRechargeRate)
        .Field("nitrousConsumptionRate", &CarNitrousData::nitrousConsumptionRate)
        .Field("minActivationCapacity", &CarNitrousData::minActivationCapacity)
        .Field("rechargeWhileActive", &CarNitrousData::rechargeWhileActive);
}

}
