#pragma once

#include "engine/physics/rigidbody.h"

namespace Logic::Vehicle {

/// In km/h.
inline float RoadSpeed(const engine::Rigidbody& body) {
    return glm::length(body.Velocity()) * 3.6f;
}

/// The player can type anything into a tuning record, so what is worked out from one passes through here.
inline float FiniteOrZero(float value) {
    return std::isfinite(value) ? value : 0;
}

/// One step toward the target at a rate in 1/s. If the record makes nonsense of it, the value stays.
inline float Ease(float value, float target, float rate, float dt) {
    const float eased = engine::Lerp(value, target, dt * rate);
    return std::isfinite(eased) ? eased : value;
}

}
