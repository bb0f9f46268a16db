#pragma once

#include "engine/audio/audio_source.h"
#include "vehicles/addons/car_nitrous_data.h"
#include "vehicles/addons/particle_effects.h"

namespace Logic::Vehicle::Car {

/// The sounds and flames of the nitrous. It has a switch of its own, for the same input as `CarNitrous`.
class CarNitrousVisuals final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CarNitrousVisuals>& type);

    /// Stays off without capacity.
    void Toggle();
    /// The share of the tank. Too little switches it off.
    void SetCurrentCapacity(float share);
    bool HasCapacity() const { return currentNitroCapacity > data->minActivationCapacity / data->nitrousCapacity; }

    const ParticleEffects& GetEffects() const { return effects; }
    void SetEffects(ParticleEffects value) { effects = std::move(value); }

private:
    void OnCreate() override { nitrousInitialVolume = nitrousSound->Volume(); }
    void OnEnable() override { StopAll(); }
    void OnDisable() override { StopAll(); }
    void OnFixedStep(float dt) override;

    void StopAll();

    engine::Ref<Data::Vehicle::CarNitrousData> data;
    engine::Ref<engine::AudioSource> startSound;
    engine::Ref<engine::AudioSource> nitrousSound;
    ParticleEffects effects;
    float fadeSpeed = 4;

    bool isActive = false;
    bool playOnce = false;  ///< The start sound is due.
    float nitrousInitialVolume = 0;
    float currentNitroCapacity = 0;
};

}
