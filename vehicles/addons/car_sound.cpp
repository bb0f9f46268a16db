/*
 * Mixes the engine sound from layers, each with its own band of speeds and gears. RPM and gear are
 * set from outside and kept until the next fixed step, which sets the pitch of each layer and
 * fades it in or out. Layers don't know of each other: at 2700 rpm, bands of 0 to 3000 and 2500 to
 * 6000 both fade in, which makes the cross-fade.
 */
#include "vehicles/addons/car_sound.h"

#include "engine/core/type_builder.h"
#include "vehicles/addons/sound_fades.h"

namespace Data::Vehicle {

void CarSoundData::Describe(engine::TypeBuilder<CarSoundData>& type) {
    type.Field("minRPM", &CarSoundData::minRPM)
        .Field("maxRPM", &CarSoundData::maxRPM)
        .Field("minGear", &CarSoundData::minGear)
        .Field("maxGear", &CarSoundData::maxGear)
        .Field("minPitch", &CarSoundData::minPitch)
        .Field("maxPitch", &CarSoundData::maxPitch)
        .Field("minVolume", &CarSoundData::minVolume)
        .Field("maxVolume", &CarSoundData::maxVolume);
}

}

namespace Logic::Vehicle::Car {

void CarSoundInstance::Describe(engine::TypeBuilder<CarSoundInstance>& type) {
    type.Field("audio", &CarSoundInstance::audio).Field("data", &CarSoundInstance::data);
}

void CarSound::Describe(engine::TypeBuilder<CarSound>& type) {
    type.Field("soundFadeSpeed", &CarSound::soundFadeSpeed)
        .Field("carSounds", &CarSound::carSounds)
        .Property("RPM", &CarSound::RPM, &CarSound::SetRPM)
        .Property("Gear", &CarSound::Gear, &CarSound::SetGear);
}

void CarSound::OnFixedStep(float dt) {
    for (const CarSoundInstance& layer : carSounds) {
        const auto& band = *layer.data;
        // The position in the band: 2000 rpm in a band of 1000 to 3000 gives 0.5, so a pitch range
        // of 0.8 to 1.2 yields 1.0.
        const float share = engine::InverseLerp(band.minRPM, band.maxRPM, rpm);
        // Set outside the band too, because a layer that is fading out can still be heard.
        layer.audio->SetPitch(engine::Lerp(band.minPitch, band.maxPitch, share));
        if (band.minRPM <= rpm && rpm <= band.maxRPM && band.minGear <= gear && gear <= band.maxGear) {
            FadeIn(*layer.audio, engine::Lerp(band.minVolume, band.maxVolume, share), dt * soundFadeSpeed);
        } else {
            FadeOut(*layer.audio, dt * soundFadeSpeed);
        }
    }
}

void CarSound::OnDisable() {
    for (const CarSoundInstance& layer : carSounds) {
        // Fades advance in the fixed step, so a disabled component could not finish one; the
        // layers are cut off at once.
        if (layer.audio) layer.audio->Stop();
    }
}

}
