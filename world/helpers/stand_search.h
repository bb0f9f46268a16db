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

/// Where the object, turned as it is now, stands at rest for a walker who can walk to no place that `FindStand` gives,
/// as from the top of a tower: at the places that `FindStand` tries, in its order, on the surface there that is nearest
/// the level of the ground under the walker and that holds all of it, evenly and with room among the obstacles; where
/// none does, at the x and z of `wanted` on the highest of the surfaces under its parts near the surface there that is
/// nearest that level. Its lowest part is lifted by `lift`. Nothing where no ground lies under that x and z.
std::optional<engine::Vector3> StandAt(const engine::SceneObject& object, engine::Vector3 wanted, float lift,
                                       engine::Vector3 walker, engine::LayerMask ground, engine::LayerMask obstacles);

}
