/*
 * Answers casts and overlap tests in two stages: a box around the volume, or around its whole
 * sweep, picks candidate fixtures from the simulation's space, and an exact shape test then
 * decides. A ray is a cast of radius 0, so both casts share one path, and the overlap tests share
 * another. Each search has the simulation catch up before it looks.
 */
#include "engine/physics/casts.h"

#include "engine/physics/simulation/shape_tests.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {

using namespace physics;

namespace {

/// Stands in for an endless cast.
constexpr float LongestCast = 100'000;

// The visitor has no way to end the search, so one that has its answer must ignore the fixtures
// that still come.
template <class Visitor>
void VisitCandidates(const Aabb& region, LayerMask layers, Triggers triggers, Visitor visitor) {
    Simulation& simulation = Simulation::Current();
    simulation.CatchUp();
    simulation.Space().VisitFixtures(region, [&](Fixture& fixture) {
        if (layers.Contains(fixture.Layer()) && (triggers == Triggers::Include || !fixture.IsTrigger())) {
            visitor(fixture);
        }
    });
}

std::optional<CastHit> Cast(Vector3 origin, float radius, Vector3 direction, float distance, LayerMask layers,
                            Triggers triggers) {
    // An endless distance becomes 100,000, which keeps the path finite. NaN passes through min,
    // makes the path NaN and is refused below.
    distance = std::min(distance, LongestCast);
    const Vector3 path = Normalized(direction) * distance;
    if (!IsFinite(origin) || !IsFinite(path) || !std::isfinite(radius) || distance < 0 || path == Vector3()) return {};

    const btSphereShape sphere(radius);
    const btTransform start(btMatrix3x3::getIdentity(), ToBullet(origin));
    const btVector3 motion = ToBullet(path);
    Impact impact;
    Fixture* nearest = nullptr;
    // The impact carries the best hit from one candidate to the next. The last fixture whose test
    // returns true wins, so Sweep and Pierce must return true only for a hit nearer than the one
    // already held.
    VisitCandidates(Aabb::Of(sphere, start).Swept(motion), layers, triggers, [&](Fixture& fixture) {
        if (radius > 0 ? Sweep(sphere, start, motion, fixture, impact)
                       : Pierce(start.getOrigin(), motion, fixture, impact)) {
            nearest = &fixture;
        }
    });
    if (!nearest) return {};
    // The fraction is of the shortened path: 0.25 of a cast of 40 gives 10.
    return CastHit{FromBullet(impact.point), FromBullet(impact.normal), static_cast<float>(impact.fraction) * distance,
                   nearest->collider};
}

Ref<Collider> Overlap(const btConvexShape& shape, const btTransform& pose, LayerMask layers, Triggers triggers,
                      const Rigidbody* passedOver = nullptr) {
    Ref<Collider> found;
    VisitCandidates(Aabb::Of(shape, pose), layers, triggers, [&](Fixture& fixture) {
        // The first overlap found is kept, so which collider is returned depends on the order of
        // the visit.
        if (found || (passedOver && fixture.AttachedBody().Get() == passedOver)) return;
        if (Overlaps(shape, pose, fixture)) found = fixture.collider;
    });
    return found;
}

}

std::optional<CastHit> CastRay(Vector3 origin, Vector3 direction, float distance, LayerMask layers, Triggers triggers) {
    return Cast(origin, 0, direction, distance, layers, triggers);
}

std::optional<CastHit> CastSphere(Vector3 origin, float radius, Vector3 direction, float distance, LayerMask layers,
                                  Triggers triggers) {
    // A negative radius becomes 0 and casts a ray. NaN survives max, and Cast refuses it.
    return Cast(origin, std::max(radius, 0.0f), direction, distance, layers, triggers);
}

Ref<Collider> OverlapSphere(Vector3 center, float radius, LayerMask layers, Triggers triggers) {
    if (!IsFinite(center) || !std::isfinite(radius)) return nullptr;
    return Overlap(btSphereShape(std::max(radius, 0.0f)), btTransform(btMatrix3x3::getIdentity(), ToBullet(center)),
                   layers, triggers);
}

Ref<Collider> OverlapBox(const Bounds& box, LayerMask layers, Triggers triggers) {
    return OverlapBox(box, Quaternion{}, layers, triggers);
}

Ref<Collider> OverlapBox(const Bounds& box, Quaternion rotation, LayerMask layers, Triggers triggers,
                         const Rigidbody* passedOver) {
    // A quaternion this close to zero has no direction to normalize.
    if (!IsFinite(box.center) || !IsFinite(box.extents) || !IsFinite(rotation) || glm::length(rotation) < 1e-6f) {
        return nullptr;
    }
    // Negative extents count as positive ones.
    btBoxShape shape(ToBullet(glm::abs(box.extents)));
    shape.setMargin(0);
    const btTransform pose = ToBullet(box.center, glm::normalize(rotation));
    return Overlap(shape, pose, layers, triggers, passedOver);
}

}
