#pragma once

#include <optional>

#include "engine/core/layers.h"
#include "engine/core/scene_object.h"

namespace Logic::Global {

/// In metres. No ground rises this high but the invisible walls round the city, and a cast that starts inside them
/// passes through.
inline constexpr float HighestGround = 200;

/// The height of the object's origin at which, moved to that x and z as it is turned now, its lowest part touches the
/// ground's surface there, found by a cast down from above all ground. Its solid colliders and its wheels, with their
/// springs fully out, are what can touch. Nothing where no ground of those layers lies under that x and z.
std::optional<float> StandingHeight(const engine::SceneObject& object, float x, float z, engine::LayerMask ground);

}
