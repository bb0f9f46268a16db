/*
 * Registers the tuning values of the impact effects with the type builder, grouped under headings.
 */
#include "vehicles/damage/vehicle_damage_visual_data.h"

#include "engine/core/type_builder.h"

namespace Data::Vehicle {

void VehicleDamageVisualData::Describe(engine::TypeBuilder<VehicleDamageVisualData>& type) {
    using Self = VehicleDamageVisualData;
    // Intensity is measured between the two speeds, so the maximum has to stay above the minimum.
    type.Heading("Impact Settings")
        .Field("minCollisionRelativeVelocity", &Self::minCollisionRelativeVelocity)
        .Field("maxCollisionRelativeVelocity", &Self::maxCollisionRelativeVelocity)
        .Field("cooldownTime", &Self::cooldownTime);
    // One sound per 0.1 s cooldown, each held for 2 s, can put about 20 sources in use, well above
    // the 8 kept idle.
    type.Heading("Pool Settings")
        .Field("particlesDefaultCapacity", &Self::particlesDefaultCapacity)
        .Field("audioSourcesDefaultCapacity", &Self::audioSourcesDefaultCapacity)
        .Field("particlesMaxCapacity", &Self::particlesMaxCapacity)
        .Field("audioSourcesMaxCapacity", &Self::audioSourcesMaxCapacity);
    type.Heading("Particle System")
        .Field("collisionParticleSystem", &Self::collisionParticleSystem)
        .Field("maxParticles", &Self::maxParticles);
    // The distances are set once, when a source is created; pitch, volume and lifetime are read at
    // each impact.
    type.Heading("Audio Settings")
        .Field("collisionSounds", &Self::collisionSounds)
        .Field("minPitch", &Self::minPitch)
        .Field("maxPitch", &Self::maxPitch)
        .Field("minVolume", &Self::minVolume)
        .Field("maxVolume", &Self::maxVolume)
        .Field("minDistance", &Self::minDistance)
        .Field("maxDistance", &Self::maxDistance)
        .Field("audioSourceLifetime", &Self::audioSourceLifetime);
}

}
