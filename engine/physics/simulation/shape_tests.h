#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/simulation/fixture.h"

/// Exact tests against one fixture, none of which allocates.
namespace engine::physics {

struct Impact {
    btScalar fraction = 1;  ///< Of the motion.
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};  ///< Out of the fixture.
};

/// Moves a point along a line. If it meets the fixture from outside, and no later than the impact so far, that impact
/// is replaced and the answer is true.
bool Pierce(const btVector3& start, const btVector3& motion, const Fixture& fixture, Impact& impact);
/// The same for a shape, which does not turn on its way.
bool Sweep(const btConvexShape& shape, const btTransform& start, const btVector3& motion, const Fixture& fixture,
           Impact& impact);

bool Overlaps(const btConvexShape& shape, const btTransform& pose, const Fixture& fixture);

}
