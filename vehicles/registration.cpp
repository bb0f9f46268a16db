#include "vehicles/registration.h"

#include "engine/core/type_builder.h"
#include "engine/physics/registration.h"
#include "vehicles/damage/advanced_vehicle_damage.h"
#include "vehicles/damage/simple_vehicle_damage.h"
#include "vehicles/damage/vehicle_damage_visual.h"
#include "world/registration.h"

namespace {

void RegisterDamageTypes() {
    using namespace Logic::Vehicle::Damage;
    using namespace Data::Vehicle::Damage;
    engine::RegisterTypes<AdvancedVehicleDamage, AdvancedVehicleDamageData, SimpleVehicleDamage,
                          SimpleVehicleDamageData, VehicleDamageVisual, VehicleDamageVisualData,
                          ParticleSystemCallback>();
}

}

void RegisterVehicleTypes() {
    engine::RegisterPhysicsTypes();
    RegisterWorldTypes();
    RegisterDamageTypes();
}
