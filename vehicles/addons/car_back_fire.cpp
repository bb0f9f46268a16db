/*
 * Plays a bang and its particles on a random share of the triggers.
 */
#include "vehicles/addons/car_back_fire.h"

#include "engine/core/type_builder.h"

namespace Logic::Vehicle::Car {

void CarBackFire::Describe(engine::TypeBuilder<CarBackFire>& type) {
    type.Field("chance", &CarBackFire::chance)
        .Field("sound", &CarBackFire::sound)
        .Field("effects", &CarBackFire::effects)
        .Method("Trigger", &CarBackFire::Trigger);
}

void CarBackFire::Trigger(bool active) {
    // At the default of 50, the draws 0 to 50 pass, which is 51 of 100.
    if (!active || !IsActiveAndEnabled() || chance < static_cast<float>(engine::Random().Index(100))) return;
    sound->Play();
    SetPlaying(effects, true);
}

}
