#include "engine/physics/simulation/fast_motion.h"

#include "engine/physics/physics_settings.h"
#include "engine/physics/simulation/shape_tests.h"

namespace engine::physics {

namespace {

// Both as shares of a part's thickness.
constexpr btScalar FastStride = 0.25;
constexpr btScalar AllowedDepth = 0.05;
/// A body lighter than this share of the fast one is knocked away, and need not make it miss a beat.
constexpr btScalar ObstacleMass = 0.25;

btScalar FreeShareOfPart(const Fixture& part, const btVector3& motion, float dt, const CollisionSpace& space) {
    const Body& body = *part.Carrier();
    const auto& shape = static_cast<const btConvexShape&>(part.Shape());
    const btScalar thickness = part.Thickness();
    if (motion.length() < FastStride * thickness) return 1;

    const btTransform pose = part.Pose();
    btScalar share = 1;
    // Twice the way, so that of two bodies on a collision course the faster finds the other.
    space.VisitFixtures(Aabb::Of(shape, pose).Swept(2 * motion), [&](const Fixture& obstacle) {
        const Body* other = obstacle.Carrier();
        if (other == &body || obstacle.IsTrigger() || (other && other->getMass() < ObstacleMass * body.getMass()) ||
            !PhysicsSettings::Current().LayersMeet(part.Layer(), obstacle.Layer())) {
            return;
        }
        const btVector3 approach = other ? motion - other->getLinearVelocity() * dt : motion;
        if (Impact impact; Sweep(shape, pose, approach, obstacle, impact)) {
            share = std::min(share, impact.fraction + AllowedDepth * thickness / std::abs(impact.normal.dot(approach)));
        }
    });
    return share;
}

}

btScalar FreeShareOfMotion(const Body& body, float dt, const CollisionSpace& space) {
    btScalar share = 1;
    for (const Fixture* part : body.Fixtures()) {
        share = std::min(share, FreeShareOfPart(*part, body.getLinearVelocity() * dt, dt, space));
    }
    return share;
}

}
