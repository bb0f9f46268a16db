#pragma once

#include <optional>

#include "engine/core/layers.h"
#include "engine/core/scene_object.h"

namespace Logic::Global {

/// Where the object, turned as it is now, stands at rest where a walker at `walker` can walk to it: at the x and z of
/// `wanted` if it can, else on the way from there to the walker, else beside the walker. Its lowest part is lifted by
/// `lift` off the surface that the walk reaches, which is on the walker's own level or on slopes from it, never on
/// something overhead; its solid colliders reach into none of the obstacles. The walk climbs no slope steeper than
/// `steepestWalk`, in degrees. Nothing where no such place lies near.
std::optional<engine::Vector3> FindStand(const engine::SceneObject& object, engine::Vector3 wanted, float lift,
                                         engine::Vector3 walker, float steepestWalk, engine::LayerMask ground,
                                         engine::LayerMask obstacles);

}
