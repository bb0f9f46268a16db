#pragma once

#include "engine/audio/audio_source.h"
#include "vehicles/addons/particle_effects.h"

namespace Logic::Vehicle::Car {

/// Now and then lets the exhaust bang when the rev limiter cuts in.
class CarBackFire final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CarBackFire>& type);

    void Trigger(bool active);

    const ParticleEffects& Effects() const { return effects; }
    void SetEffects(ParticleEffects value) { effects = std::move(value); }

private:
    float chance = 50;  ///< It fires if a draw from 0 to 99 is no greater.
    engine::Ref<engine::AudioSource> sound;
    ParticleEffects effects;
};

}
