/*
 * Registers the vehicle types with the engine, together with the physics and world types. One
 * public function calls the physics and world registrations and then a local helper for each
 * group: cars, car add-ons, helicopters, AI and damage. Each helper passes its group's components
 * and data types to engine::RegisterTypes as an explicit list, so a new type has to be added to
 * one by hand.
 */
#include "vehicles/registration.h"

#include "engine/core/type_builder.h"
#include "engine/physics/registration.h"
#include "vehicles/addons/car_back_fire.h"
#include "vehicles/addons/car_horn.h"
#include "vehicles/addons/car_nitrous.h"
#include "vehicles/addons/car_nitrous_visuals.h"
#include "vehicles/addons/car_sound.h"
#include "vehicles/addons/meme_car_loop.h"
#include "vehicles/addons/wheels_trail.h"
#include "vehicles/ai/car_ai_controller.h"
#include "vehicles/car/car_controller.h"
#include "vehicles/car/realistic_car_strategy.h"
#include "vehicles/car/simple_car_strategy.h"
#include "vehicles/car/wheel_updater.h"
#include "vehicles/damage/advanced_vehicle_damage.h"
#include "vehicles/damage/simple_vehicle_damage.h"
#include "vehicles/damage/vehicle_damage_visual.h"
#include "vehicles/helicopter/helicopter_controller.h"
#include "vehicles/helicopter/helicopter_rotor.h"
#include "vehicles/lights/sedan_car_lights.h"
#include "world/registration.h"

namespace {

// The using directives stay inside each helper, so names from the car, helicopter, AI and damage
// namespaces cannot clash with one another.
void RegisterCarTypes() {
    using namespace Logic::Vehicle::Car;
    using namespace Data::Vehicle;
    engine::RegisterTypes<CarController, CarTools, WheelUpdater, RealisticCarStrategy, RealisticCarData,
                          SimpleCarStrategy, SimpleCarData>();
}

void RegisterCarAddOnTypes() {
    using namespace Logic::Vehicle::Car;
    using namespace Data::Vehicle;
    // CarLightsBase is not listed: it is abstract, and SedanCarLights names it as its base in its
    // own description.
    engine::RegisterTypes<SedanCarLights, CarNitrous, CarNitrousVisuals, CarNitrousData, CarSound, CarSoundData,
                          CarBackFire, CarHorn, WheelsTrail, MemeCarLoop>();
}

void RegisterHelicopterTypes() {
    using namespace Logic::Vehicle::Helicopter;
    using namespace Data::Vehicle;
    engine::RegisterTypes<HelicopterController, HelicopterData, HelicopterRotor, HelicopterRotorData>();
}

void RegisterAiTypes() {
    using namespace Logic::Vehicle::AI;
    using namespace Data::Vehicle;
    engine::RegisterTypes<CarAIController, CarAIData, RaycastSensor, SensorBaseData, WaypointGroup, WaypointManager>();
}

void RegisterDamageTypes() {
    using namespace Logic::Vehicle::Damage;
    using namespace Data::Vehicle;
    engine::RegisterTypes<AdvancedVehicleDamage, AdvancedVehicleDamageData, SimpleVehicleDamage,
                          SimpleVehicleDamageData, VehicleDamageVisual, VehicleDamageVisualData,
                          ParticleSystemCallback>();
}

}

// Physics and world come first, so both are registered before the vehicle types.
void RegisterVehicleTypes() {
    engine::RegisterPhysicsTypes();
    RegisterWorldTypes();
    RegisterCarTypes();
    RegisterCarAddOnTypes();
    RegisterHelicopterTypes();
    RegisterAiTypes();
    RegisterDamageTypes();
}
