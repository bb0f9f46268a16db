#pragma once

#include <cstdint>

#include "engine/core/flags.h"

namespace engine {
template <class Enum>
class EnumBuilder;
}

namespace Logic::Player {

enum class PlayerState : std::int32_t {
    None = 0,
    Idle = 1,
    Moving = 2,
    Sprinting = 4,
    Crouching = 8,
    Jumping = 16,  ///< Within the jump's cool-down, wherever the body is.
    Falling = 32,  ///< In the air and not jumping.
    OnSlope = 64,  ///< On a walkable slope; level ground is none.
    Dancing = 128,
    Flying = 256,
};

ENGINE_FLAG_OPERATORS(PlayerState)

void Describe(engine::EnumBuilder<PlayerState>& type);

}
