/*
 * Starts and stops the horn's sound on request.
 */
#include "vehicles/addons/car_horn.h"

#include "engine/core/type_builder.h"

namespace Logic::Vehicle::Car {

void CarHorn::Describe(engine::TypeBuilder<CarHorn>& type) {
    type.Field("hornSound", &CarHorn::hornSound).Method("Toggle", &CarHorn::Toggle);
}

void CarHorn::Toggle(bool activate) {
    if (!IsActiveAndEnabled()) return;
    if (activate) {
        hornSound->Play();
    } else {
        hornSound->Stop();
    }
}

// Toggle ignores a release while disabled, so without this the horn could go on sounding.
void CarHorn::OnDisable() {
    if (hornSound) hornSound->Stop();
}

}
