/*
 * Plays the start sound, the looping sound and the flames of the nitrous from its own on/off
 * state. Toggle and SetCurrentCapacity change that state, and the next fixed step turns it into
 * sound and particles. The volume found at creation is the level that the loop fades up to.
 */
#include "vehicles/addons/car_nitrous_visuals.h"

#include "engine/core/type_builder.h"
#include "vehicles/addons/sound_fades.h"

namespace Logic::Vehicle::Car {

void CarNitrousVisuals::Describe(engine::TypeBuilder<CarNitrousVisuals>& type) {
    using Self = CarNitrousVisuals;
    type.Field("data", &Self::data)
        .Field("startSound", &Self::startSound)
        .Field("nitrousSound", &Self::nitrousSound)
        .Field("effects", &Self::effects)
        .Field("fadeSpeed", &Self::fadeSpeed)
        .State("isActive", &Self::isActive)
        .State("playOnce", &Self::playOnce)
        .State("nitrousInitialVolume", &Self::nitrousInitialVolume)
        .State("currentNitroCapacity", &Self::currentNitroCapacity)
        .Property("HasCapacity", &Self::HasCapacity)
        .Method("CurrentCapacity", &Self::SetCurrentCapacity)
        .Method("Toggle", &Self::Toggle);
}

void CarNitrousVisuals::Toggle() {
    // The capacity counts when switching on; switching off works regardless. With the default data
    // the share must exceed 20 / 100 = 0.2, so exactly 0.2 keeps it off.
    isActive = !isActive && HasCapacity();
    if (isActive) playOnce = true;
}

void CarNitrousVisuals::SetCurrentCapacity(float share) {
    currentNitroCapacity = share;
    if (!HasCapacity()) isActive = false;
}

void CarNitrousVisuals::OnFixedStep(float dt) {
    if (isActive) {
        // Reading the flag also clears it, so the start sound plays once per switch-on and not at
        // each step.
        if (std::exchange(playOnce, false)) startSound->Play();
        FadeIn(*nitrousSound, nitrousInitialVolume, dt * fadeSpeed);
    } else {
        FadeOut(*nitrousSound, dt * fadeSpeed);
    }
    SetPlaying(effects, isActive);
}

// isActive is left alone: if it was on, the loop and flames resume at the first fixed step after
// enabling, without a second start sound.
void CarNitrousVisuals::StopAll() {
    SetPlaying(effects, false);
    if (startSound) startSound->Stop();
    if (nitrousSound) nitrousSound->Stop();
}

}
