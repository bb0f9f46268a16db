/*
 * Switches particle effects on or off, singly or as a list; the list form hands its entries to the
 * single form and so shares its null check.
 */
#pragma once

#include <vector>

#include "engine/render/particle_system.h"

namespace Logic::Vehicle::Car {

using ParticleEffects = std::vector<engine::Ref<engine::ParticleSystem>>;

/// A missing effect is skipped.
inline void SetPlaying(const engine::Ref<engine::ParticleSystem>& effect, bool plays) {
    if (!effect) return;
    if (plays) {
        effect->Play();
    } else {
        effect->Stop();
    }
}

inline void SetPlaying(const ParticleEffects& effects, bool plays) {
    for (const auto& effect : effects) SetPlaying(effect, plays);
}

}
