#pragma once

#include "engine/physics/simulation/collision_space.h"

namespace engine::physics {

/// The share of this step's motion after which a fast body is just inside the first obstacle on its way, or 1. Stopped
/// there with its velocity intact, it has an ordinary contact in the next step, where it might have passed through.
btScalar FreeShareOfMotion(const Body& body, float dt, const CollisionSpace& space);

}
