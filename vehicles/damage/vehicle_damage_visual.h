#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "vehicles/damage/particle_system_callback.h"
#include "vehicles/damage/vehicle_damage_base.h"
#include "vehicles/damage/vehicle_damage_visual_data.h"

namespace Logic::Vehicle::Damage {

/// Gives each damaging impact a burst of particles and a sound, from two pools of its object's children.
class VehicleDamageVisual final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<VehicleDamageVisual>& type);

    void HandleCollisionEffects(const engine::Collision& collision);
    /// Destroys what is idle; what is in use returns as usual.
    void FlushEffectPools();

private:
    void OnCreate() override;
    void OnDestroy() override;

    engine::Ref<engine::ParticleSystem> CreateParticles();
    engine::Ref<engine::AudioSource> CreateAudioSource();
    void PlayParticles(const engine::ContactPoint& contact, float intensity);
    void PlaySound(engine::Vector3 point, float intensity);
    engine::Routine ReleaseLater(engine::Ref<engine::AudioSource> source);

    engine::Ref<Data::Vehicle::VehicleDamageVisualData> data;
    engine::Ref<VehicleDamageBase> vehicleDamage;

    double lastImpactTime = 0;
    std::shared_ptr<ParticlePool> particlePool;
    std::optional<engine::ObjectPool<engine::Ref<engine::AudioSource>>> audioPool;
};

}
