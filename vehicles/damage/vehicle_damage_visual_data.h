#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/audio/audio_clip.h"

namespace Data::Vehicle {

struct VehicleDamageVisualData final : engine::Asset {
    static void Describe(engine::TypeBuilder<VehicleDamageVisualData>& type);

    // In m/s: an effect's intensity runs from 0 at the first to 1 at the second.
    float minCollisionRelativeVelocity = 10;
    float maxCollisionRelativeVelocity = 30;
    float cooldownTime = 0.1f;

    int particlesDefaultCapacity = 3;
    int audioSourcesDefaultCapacity = 4;
    int particlesMaxCapacity = 6;  ///< Idle ones; more can be in use.
    int audioSourcesMaxCapacity = 8;

    engine::Ref<engine::Template> collisionParticleSystem;  ///< With the particle system on its root.
    int maxParticles = 20;

    std::vector<engine::Ref<engine::AudioClip>> collisionSounds;
    float minPitch = 0.8f;
    float maxPitch = 1.2f;
    float minVolume = 0.5f;
    float maxVolume = 1;
    float minDistance = 5;
    float maxDistance = 100;
    float audioSourceLifetime = 2;  ///< Seconds that a source stays out of the pool.
};

}
