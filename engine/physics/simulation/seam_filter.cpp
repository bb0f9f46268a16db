#include "engine/physics/simulation/seam_filter.h"

#include <algorithm>
#include <ranges>

namespace engine::physics {

namespace {

/// How far an edge may stand proud and still count as flush.
constexpr btScalar Flush = 0.002;
/// The cosine above which two normals are the same.
constexpr btScalar Parallel = 0.99999;

}

void SeamFilter::DropHiddenEdges(std::span<btPersistentManifold* const> manifolds) {
    touches.clear();
    for (btPersistentManifold* manifold : manifolds) {
        const int side = Body::Of(*manifold->getBody0()) ? 0 : 1;
        if (side == 0 && Body::Of(*manifold->getBody1())) continue;

        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            const Fixture& fixture = FixtureAt(*manifold, point, side);
            const Geometry::Kind kind = fixture.GetGeometry().kind;
            if (kind != Geometry::Kind::Sphere && kind != Geometry::Kind::Capsule) break;
            touches.push_back({&fixture, manifold, i, side == 0 ? point.m_positionWorldOnB : point.m_positionWorldOnA,
                               side == 0 ? point.m_normalWorldOnB : -point.m_normalWorldOnB, point.getDistance()});
        }
    }

    // Backward, since removing a point moves the manifold's last one into its place.
    for (const Touch& edge : touches | std::views::reverse) {
        if (std::ranges::any_of(touches, [&](const Touch& surface) { return Hides(surface, edge); })) {
            edge.manifold->removeContactPoint(edge.index);
        }
    }
}

bool SeamFilter::Hides(const Touch& surface, const Touch& edge) {
    return surface.round == edge.round && surface.distance < edge.distance &&
           surface.normal.dot(edge.normal) < Parallel && surface.normal.dot(edge.point - surface.point) < Flush;
}

}
