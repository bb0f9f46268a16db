#pragma once

#include <memory>

#include "engine/core/object_pool.h"
#include "engine/render/particle_system.h"

namespace Logic::Vehicle::Damage {

using ParticlePool = engine::ObjectPool<engine::Ref<engine::ParticleSystem>>;

/// Returns the effect on its object to its pool once the effect has stopped, or destroys it if the pool is gone.
class ParticleSystemCallback final : public engine::Component, public engine::ParticleStopListener {
public:
    void Initialize(std::weak_ptr<ParticlePool> home) {
        particles = Owner().GetComponent<engine::ParticleSystem>();
        pool = std::move(home);
    }

    void OnParticlesStopped() override {
        if (const auto home = pool.lock()) {
            home->Release(particles);
        } else {
            engine::Destroy(Owner());
        }
    }

private:
    engine::Ref<engine::ParticleSystem> particles;
    std::weak_ptr<ParticlePool> pool;
};

}
