#pragma once

#include "engine/core/math.h"

namespace Logic::Global {

/// In metres. Nothing that holds a body up lies this low, so what sinks below it has left the world for good.
inline constexpr float LowestHeight = -100;

/// Also true of a position that is not a number or is infinite in any axis: it would never come back of itself.
inline bool HasFallenOut(engine::Vector3 position) {
    return !(position.y >= LowestHeight) || !engine::IsFinite(position);
}

}
