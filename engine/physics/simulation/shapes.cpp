/*
 * Turns a collider's geometry into the Bullet shape for it, scaling mesh vertices as they are
 * copied in. Sizes of boxes, spheres and capsules are raised to a least extent, while hulls and
 * triangle meshes take the extents as a scale, whose sign has to survive.
 */
#include "engine/physics/simulation/shapes.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <btBulletCollisionCommon.h>

#include "engine/render/mesh.h"

namespace engine::physics {

namespace {

/// A scale of 0 would leave a body without inertia.
constexpr float LeastExtent = 0.002f;
/// Bullet rounds the edges of boxes and hulls by this. Its own 4 cm would leave a groove between flush ones.
constexpr btScalar Rounding = 0.002;

/// A base, so that the triangles stand before the shape builds its tree of them.
struct ScaledTriangles {
    ScaledTriangles(const Mesh& mesh, Vector3 scale) {
        // An odd number of negative factors turns the triangles inside out, and one-sided ray
        // tests would miss them from outside. A scale of (-1, 1, 1) therefore adds corners 0, 1, 2
        // as 0, 2, 1.
        const bool isMirrored = scale.x * scale.y * scale.z < 0;
        const auto corner = [&](std::size_t i) { return ToBullet(mesh.Vertices()[mesh.Indices()[i]] * scale); };
        for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
            triangles.addTriangle(corner(i), corner(i + (isMirrored ? 2 : 1)), corner(i + (isMirrored ? 1 : 2)));
        }
    }

    btTriangleMesh triangles;
};

class TriangleShape final : private ScaledTriangles, public btBvhTriangleMeshShape {
public:
    TriangleShape(const Mesh& mesh, Vector3 scale)
        : ScaledTriangles(mesh, scale), btBvhTriangleMeshShape(&triangles, true) {
        // The shape keeps a pointer to this map, as it does to the triangles, so both must live as
        // long as it does.
        btGenerateInternalEdgeInfo(this, &edgeAngles);
    }

private:
    btTriangleInfoMap edgeAngles;
};

std::unique_ptr<btCollisionShape> MakeBox(Vector3 extents) {
    auto box = std::make_unique<btBoxShape>(ToBullet(extents));
    // Bullet takes a box's margin out of its half-extents, so the outer size stays. The least
    // extent matches the margin and leaves a core of about 0; a smaller one would make it
    // negative.
    box->setMargin(Rounding);
    return box;
}

std::unique_ptr<btCollisionShape> MakeHull(const Mesh& mesh, Vector3 scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vector3& vertex : mesh.Vertices()) hull->addPoint(ToBullet(vertex * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(Rounding);
    hull->recalcLocalAabb();
    return hull;
}

}

std::unique_ptr<btCollisionShape> MakeShape(const Geometry& geometry) {
    const Vector3 extents = glm::max(geometry.extents, LeastExtent);
    switch (geometry.kind) {
        case Geometry::Kind::Box: return MakeBox(extents);
        case Geometry::Kind::Sphere: return std::make_unique<btSphereShape>(extents.x);
        // Bullet wants the distance between the cap centres: a radius of 0.5 and a half-height of
        // 1 give 1, for a total height of 2.
        case Geometry::Kind::Capsule: return std::make_unique<btCapsuleShape>(extents.x, 2 * (extents.y - extents.x));
        case Geometry::Kind::Hull: return MakeHull(*geometry.mesh, geometry.extents);
        case Geometry::Kind::Triangles: break;
    }
    return std::make_unique<TriangleShape>(*geometry.mesh, geometry.extents);
}

}
