/*
 * Turns wheel slip into tyre trails, smoke and a squeal. Enabling collects a trail and a particle
 * system from each effect object, in lists that run parallel to the wheels. Each fixed step tests
 * the wheels, switches their effects when the cooldown has run out, and then fades the sound by
 * whether some wheel slips.
 */
#include "vehicles/addons/wheels_trail.h"

#include <algorithm>

#include "engine/core/type_builder.h"
#include "vehicles/addons/sound_fades.h"

namespace Logic::Vehicle::Car {

void WheelsTrail::Describe(engine::TypeBuilder<WheelsTrail>& type) {
    type.Field("minForwardSlipThreshold", &WheelsTrail::minForwardSlipThreshold)
        .Field("minSideSlipThreshold", &WheelsTrail::minSideSlipThreshold)
        .Field("logCurrentSlip", &WheelsTrail::logCurrentSlip)
        .Field("wheels", &WheelsTrail::wheels)
        .Field("effectObjects", &WheelsTrail::effectObjects)
        .Field("slipSound", &WheelsTrail::slipSound)
        .Field("fadeSpeed", &WheelsTrail::fadeSpeed)
        .Field("maxPitchVariation", &WheelsTrail::maxPitchVariation)
        .Field("effectCooldown", &WheelsTrail::effectCooldown)
        .Field("initialPitch", &WheelsTrail::initialPitch)
        .Field("initialVolume", &WheelsTrail::initialVolume)
        .State("tireTrails", &WheelsTrail::tireTrails)
        .State("particles", &WheelsTrail::particles)
        .State("currentEffectCooldown", &WheelsTrail::currentEffectCooldown);
}

void WheelsTrail::OnEnable() {
    tireTrails.clear();
    particles.clear();
    for (const auto& object : effectObjects) {
        // Pushed even if none is found, so that index i still belongs to wheel i.
        tireTrails.push_back(object->GetComponentInChildren<engine::TrailRenderer>());
        particles.push_back(object->GetComponentInChildren<engine::ParticleSystem>());
    }
    // Comes after the lists are filled, since it works on them.
    ResetEffects();
}

void WheelsTrail::OnDisable() {
    ResetEffects();
    // Lets the first fixed step after enabling switch the effects without a wait.
    currentEffectCooldown = 0;
}

void WheelsTrail::ResetEffects() {
    if (slipSound) {
        slipSound->SetPitch(initialPitch);
        // The first squeal after a reset therefore starts at full volume, while one after a
        // fade-out rises from near zero.
        slipSound->SetVolume(initialVolume);
        slipSound->Stop();
    }
    for (const auto& trail : tireTrails) {
        if (trail) trail->SetEmitting(false);
    }
    SetPlaying(particles, false);
}

void WheelsTrail::OnFixedStep(float dt) {
    UpdateSound(UpdateEffects(), dt);
    // Advances after UpdateEffects, which acts on the step that finds it at zero or below; that
    // same step then restarts it. With 0.4 s and steps of 0.02 s, the effects are switched about
    // every 21 steps.
    currentEffectCooldown = currentEffectCooldown > 0 ? currentEffectCooldown - dt : effectCooldown;
}

bool WheelsTrail::IsSlipping(const engine::WheelCollider& wheel) const {
    // Slip has a sign, so its size is compared: -0.35 sideways passes a threshold of 0.3. A wheel
    // in the air never counts.
    return wheel.IsGrounded() && (std::abs(wheel.ForwardSlip()) >= minForwardSlipThreshold ||
                                  std::abs(wheel.SidewaysSlip()) >= minSideSlipThreshold);
}

bool WheelsTrail::UpdateEffects() {
    bool anySlips = false;
    for (std::size_t i = 0; i < wheels.size(); ++i) {
        const engine::WheelCollider& wheel = *wheels[i];
        const bool slips = IsSlipping(wheel);
        // Gathered on each step, cooldown or not, because the sound follows the slip without
        // waiting.
        anySlips |= slips;
        if (logCurrentSlip) {
            engine::LogInfo("Forward: {0} Sideways: {1} Name: {2}", wheel.ForwardSlip(), wheel.SidewaysSlip(),
                            wheel.Name());
        }
        if (currentEffectCooldown <= 0) {
            // Throws if there are fewer effect objects than wheels.
            tireTrails.at(i)->SetEmitting(slips);
            SetPlaying(particles.at(i), slips);
        }
    }
    return anySlips;
}

void WheelsTrail::UpdateSound(bool isSlipping, float dt) {
    if (isSlipping) {
        // A new random pitch on each slipping step makes the squeal waver, between initialPitch
        // and 0.1 above it by default.
        slipSound->SetPitch(initialPitch + engine::Random().Range(0, maxPitchVariation));
        FadeIn(*slipSound, initialVolume, dt * fadeSpeed);
    } else if (std::ranges::any_of(tireTrails, [](const auto& trail) { return trail->Emitting(); })) {
        // The slip is over but the cooldown still holds a trail on. The squeal keeps its volume
        // until the trail ends; unlike FadeIn, this does not start a stopped sound.
        EaseVolume(*slipSound, initialVolume, dt * fadeSpeed);
    } else {
        FadeOut(*slipSound, dt * fadeSpeed);
    }
}

}
