#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/trail_renderer.h"
#include "vehicles/addons/particle_effects.h"

namespace Logic::Vehicle::Car {

/// Trails, smoke and a squeal from the tyres that slip.
class WheelsTrail final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<WheelsTrail>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedStep(float dt) override;

    void ResetEffects();
    bool IsSlipping(const engine::WheelCollider& wheel) const;
    /// True if some wheel slips.
    bool UpdateEffects();
    void UpdateSound(bool isSlipping, float dt);

    float minForwardSlipThreshold = 0.4f;
    float minSideSlipThreshold = 0.3f;
    bool logCurrentSlip = false;
    std::vector<engine::Ref<engine::WheelCollider>> wheels;
    /// One for each wheel, with a trail renderer and a particle system on it or below it.
    std::vector<engine::Ref<engine::SceneObject>> effectObjects;
    engine::Ref<engine::AudioSource> slipSound;
    float fadeSpeed = 4;
    float maxPitchVariation = 0.1f;
    float effectCooldown = 0.4f;  ///< Seconds between two switchings of the trails and the smoke.
    float initialPitch = 0;
    float initialVolume = 0;

    std::vector<engine::Ref<engine::TrailRenderer>> tireTrails;
    ParticleEffects particles;
    float currentEffectCooldown = 0;
};

}
