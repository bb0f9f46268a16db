#pragma once

#include <span>
#include <vector>

#include "engine/physics/simulation/collision_space.h"

namespace engine::physics {

/// A sphere or capsule that slides toward the seam between two flush colliders, or two triangles, finds the edge of
/// the next one at a slant and hops. Such an edge does not rise above the surface that the shape is on already, which
/// is how this filter knows it.
class SeamFilter {
public:
    void DropHiddenEdges(std::span<btPersistentManifold* const> manifolds);

private:
    /// Of a round shape with something fixed.
    struct Touch {
        const Fixture* round;
        btPersistentManifold* manifold;
        int index;
        btVector3 point;  ///< On the fixed one, as is the normal.
        btVector3 normal;
        btScalar distance;
    };

    static bool Hides(const Touch& surface, const Touch& edge);

    std::vector<Touch> touches;
};

}
