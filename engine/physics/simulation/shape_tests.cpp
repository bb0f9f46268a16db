/*
 * Tests a ray, a swept convex shape or a resting one against a single fixture. Rays against boxes
 * and triangle meshes are tested directly in the fixture's own space; against other kinds they
 * become sweeps of a sphere without radius. Sweeps and overlap tests go through a visitor that
 * splits a mesh into triangles, so the measuring deals with convex pairs alone. The impact is both
 * limit and result: a hit later than its fraction is refused, so passing one impact from fixture
 * to fixture leaves the earliest hit.
 */
#include "engine/physics/simulation/shape_tests.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

namespace engine::physics {

namespace {

constexpr btScalar Touching = 1e-4;
constexpr int SweepIterations = 32;

struct Gap {
    btScalar width = -1;  ///< Negative if the two overlap, and then nothing else is known.
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 0, 0};
};

/// The point and the normal are the obstacle's.
Gap MeasureGap(const btConvexShape& shape, const btTransform& pose, const btConvexShape& obstacle,
               const btTransform& obstaclePose) {
    // The search runs between the shapes' cores; their margins make up the rest.
    btGjkEpaSolver2::sResults cores;
    // Overlapping cores have no gap to measure, and a distance near zero would spoil the division
    // below, so both give the default width of -1.
    if (!btGjkEpaSolver2::Distance(&shape, pose, &obstacle, obstaclePose, btVector3(0, 1, 0), cores) ||
        cores.distance < SIMD_EPSILON) {
        return {};
    }
    // Points from the obstacle to the shape, so an approach has a negative dot product with it.
    // Cores 0.05 apart with margins of 0.04 and 0.002 leave a gap of 0.008.
    const btVector3 normal = (cores.witnesses[0] - cores.witnesses[1]) / cores.distance;
    return {cores.distance - shape.getMargin() - obstacle.getMargin(),
            cores.witnesses[1] + normal * obstacle.getMargin(), normal};
}

/// Advances to the plane that separates the two, again and again, until they touch.
bool SweepConvex(const btConvexShape& shape, btTransform pose, const btVector3& motion, const btConvexShape& obstacle,
                 const btTransform& obstaclePose, Impact& impact) {
    Gap gap = MeasureGap(shape, pose, obstacle, obstaclePose);
    // A sweep that begins in overlap is no hit and leaves the impact as it was.
    if (gap.width < 0) return false;

    btScalar fraction = 0;
    for (int i = 0; i < SweepIterations; ++i) {
        // Both shapes are convex, so they cannot meet before the motion has covered the gap's
        // width along the normal. A width of 0.5 and a motion of 2 straight at the obstacle allow
        // an advance of 0.25.
        const btScalar closing = -gap.normal.dot(motion);
        if (closing <= 0) return false;
        const btScalar advance = gap.width / closing;
        fraction += advance;
        if (fraction > impact.fraction) return false;
        if (gap.width < Touching) break;

        pose.getOrigin() += motion * advance;
        const Gap next = MeasureGap(shape, pose, obstacle, obstaclePose);
        // An advance that ends in real overlap may yield no point or normal, so the last good gap
        // stands.
        if (next.width < -Touching) break;
        gap = next;
    }
    // A slight overlap makes the last advance negative, which could take the fraction below 0.
    impact = {std::max<btScalar>(fraction, 0), gap.point, gap.normal};
    return true;
}

/// Calls the visitor with the fixture's shape or, for a mesh, with each triangle near the moving shape.
template <class Visitor>
void VisitConvexParts(const Fixture& fixture, const btConvexShape& shape, const btTransform& start,
                      const btVector3& motion, Visitor visitor) {
    const btTransform pose = fixture.Pose();
    if (fixture.Shape().isConvex()) return visitor(static_cast<const btConvexShape&>(fixture.Shape()), pose);

    struct Triangles final : btTriangleCallback {
        Triangles(Visitor& function, const btTransform& meshPose) : visit(function), pose(meshPose) {}

        void processTriangle(btVector3* corners, int, int) override {
            // Lives on the stack for this one call, so a visitor must not keep it. The margin goes
            // to 0 so that the triangle has no thickness.
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            visit(triangle, pose);
        }

        Visitor& visit;
        const btTransform& pose;
    } triangles(visitor, pose);
    // A vector multiplied by the basis from the left is turned by the inverse rotation, here into
    // the mesh's space.
    const Aabb region = Aabb::Of(shape, pose.inverseTimes(start)).Swept(motion * pose.getBasis());
    static_cast<const btConcaveShape&>(fixture.Shape()).processAllTriangles(&triangles, region.min, region.max);
}

/// In the box's own space. Nearly every ray ends here, so it does not take the general road.
bool PierceBox(const btVector3& start, const btVector3& motion, const btVector3& extents, Impact& impact) {
    // The ray is in the box from its latest entry to its earliest exit over the three axes. With a
    // half-size of 1, a start at -3 and a motion of 4, an axis is entered at 0.5 and left at 1.
    // Starting the exit at the known fraction refuses later hits.
    btScalar entry = -BT_LARGE_FLOAT;
    btScalar exit = impact.fraction;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (motion[axis] == 0) {
            if (std::abs(start[axis]) > extents[axis]) return false;
            continue;
        }
        const btScalar reach = std::copysign(extents[axis], motion[axis]);
        if (const btScalar near = (-reach - start[axis]) / motion[axis]; near > entry) {
            entry = near;
            face = axis;
        }
        exit = std::min(exit, (reach - start[axis]) / motion[axis]);
    }
    if (entry < 0 || entry > exit) return false;

    impact.fraction = entry;
    impact.normal.setZero();
    impact.normal[face] = motion[face] < 0 ? 1 : -1;
    return true;
}

/// In the mesh's own space.
bool PierceMesh(const btVector3& start, const btVector3& motion, btBvhTriangleMeshShape& mesh, Impact& impact) {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;

        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = hitNormal;
            return fraction;
        }

        std::optional<btVector3> normal;
    } nearest(start, start + motion, btTriangleRaycastCallback::kF_FilterBackfaces);
    // Each reported fraction becomes the new limit, so the normal left at the end is the nearest
    // triangle's.
    nearest.m_hitFraction = impact.fraction;
    mesh.performRaycast(&nearest, start, start + motion);
    if (!nearest.normal) return false;

    impact.fraction = nearest.m_hitFraction;
    impact.normal = *nearest.normal;
    return true;
}

}

bool Pierce(const btVector3& start, const btVector3& motion, const Fixture& fixture, Impact& impact) {
    const Geometry& geometry = fixture.GetGeometry();
    if (geometry.kind != Geometry::Kind::Box && geometry.kind != Geometry::Kind::Triangles) {
        return Sweep(btSphereShape(0), btTransform(btMatrix3x3::getIdentity(), start), motion, fixture, impact);
    }

    const btTransform pose = fixture.Pose();
    const btVector3 localStart = pose.invXform(start);
    const btVector3 localMotion = motion * pose.getBasis();
    const bool isHit =
        geometry.kind == Geometry::Kind::Box
            ? PierceBox(localStart, localMotion, ToBullet(geometry.extents), impact)
            : PierceMesh(localStart, localMotion, static_cast<btBvhTriangleMeshShape&>(fixture.Shape()), impact);
    if (isHit) {
        // A rigid pose changes no ratio along the ray, so the fraction holds in world space as it
        // is.
        impact.point = start + motion * impact.fraction;
        impact.normal = pose.getBasis() * impact.normal;
    }
    return isHit;
}

bool Sweep(const btConvexShape& shape, const btTransform& start, const btVector3& motion, const Fixture& fixture,
           Impact& impact) {
    bool isHit = false;
    VisitConvexParts(fixture, shape, start, motion, [&](const btConvexShape& part, const btTransform& pose) {
        isHit |= SweepConvex(shape, start, motion, part, pose, impact);
    });
    return isHit;
}

bool Overlaps(const btConvexShape& shape, const btTransform& pose, const Fixture& fixture) {
    bool overlaps = false;
    VisitConvexParts(fixture, shape, pose, {0, 0, 0}, [&](const btConvexShape& part, const btTransform& partPose) {
        // Once an overlap is found, further triangles are still visited but no longer measured.
        overlaps = overlaps || MeasureGap(shape, pose, part, partPose).width < 0;
    });
    return overlaps;
}

}
