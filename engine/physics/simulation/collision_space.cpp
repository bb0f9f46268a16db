/*
 * Drives Bullet's collision stages one at a time and keeps the sleeping state right when something
 * changes. FindContacts pairs up boxes and computes manifolds, and SolveContacts then works on
 * those manifolds, so it has to come second. Bodies join the world, while lone colliders get only
 * a broad phase proxy. Adding a lone collider, moving one or removing either kind wakes what lies
 * around it, since a sleeping body would not notice the change.
 */
#include "engine/physics/simulation/collision_space.h"

#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include "engine/physics/physics_settings.h"

namespace engine::physics {

namespace {

/// Slower impacts do not bounce, or nothing would come to rest.
constexpr btScalar BounceSpeed = 1;
/// Bodies rest this deep in each other, since Bullet drops a compound's contacts at the slightest gap.
constexpr btScalar RestingDepth = 0.001;

// A shape without a fixture has no layer to test, so its pair goes through.
bool ShapesMeet(const btCollisionShape* shapeA, const btCollisionShape* shapeB) {
    const Fixture* a = Fixture::Of(*shapeA);
    const Fixture* b = Fixture::Of(*shapeB);
    return !a || !b || PhysicsSettings::Current().LayersMeet(a->Layer(), b->Layer());
}

/// A box that sinks into a mesh may find its shortest way out across the edge between two triangles, and would be
/// stopped dead on a smooth ramp. Round shapes are left to the seam filter.
bool CorrectEdgeNormal(btManifoldPoint& point, const btCollisionObjectWrapper* solid, int, int,
                       const btCollisionObjectWrapper* mesh, int part, int triangle) {
    if (solid->getCollisionShape()->isPolyhedral()) btAdjustInternalEdgeContacts(point, mesh, solid, part, triangle);
    return true;
}

}

// The callbacks are globals of Bullet, shared by every space in the process. They hold no state of
// a space, so creating another one sets the same values again.
CollisionSpace::CollisionSpace() {
    // Layers belong to colliders and not to bodies, and every body is a compound.
    gCompoundChildShapePairCallback = ShapesMeet;
    gCompoundCompoundChildShapePairCallback = ShapesMeet;
    gContactAddedCallback = CorrectEdgeNormal;

    btContactSolverInfo& settings = world.getSolverInfo();
    settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings.m_linearSlop = RestingDepth;
    settings.m_restitutionVelocityThreshold = BounceSpeed;
    settings.m_splitImpulsePenetrationThreshold = 0;  // Pushing bodies apart never gives them speed.
}

void CollisionSpace::Add(Body& body) {
    world.addRigidBody(&body);
}

// The neighbours are found through the body's broad phase box, which is gone once the body is
// removed.
void CollisionSpace::Remove(Body& body) {
    WakeNeighbours(body);
    world.removeRigidBody(&body);
}

// The caller owns the object and must pass it to RemoveLone before destroying it; the shape is
// only borrowed and must outlive it.
std::unique_ptr<btCollisionObject> CollisionSpace::AddLone(btCollisionShape& shape, const btTransform& pose,
                                                           bool isTrigger) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(&shape);
    object->setWorldTransform(pose);
    // Bullet skips a pair when neither side is active, so contacts between this object and a
    // sleeping body cost nothing. As a static object it also stays asleep when its neighbours are
    // woken.
    object->forceActivationState(ISLAND_SLEEPING);
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              (isTrigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0) |
                              (shape.isConcave() ? btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK : 0));

    const Aabb box = Aabb::Of(shape, pose);
    // With no partners a trigger never enters the pair cache; its overlaps are found by region
    // queries. Other lone colliders pair with bodies but not with each other.
    const int partners = isTrigger ? 0 : btBroadphaseProxy::DefaultFilter;
    object->setBroadphaseHandle(broadphase.createProxy(box.min, box.max, shape.getShapeType(), object.get(),
                                                       btBroadphaseProxy::StaticFilter, partners, &dispatcher));
    WakeNeighbours(*object);
    return object;
}

void CollisionSpace::RemoveLone(btCollisionObject& object) {
    WakeNeighbours(object);
    broadphase.destroyProxy(object.getBroadphaseHandle(), &dispatcher);
}

// Wakes the bodies at the old place, which may lose their support, and those at the new one, which
// may be hit. The bounds are refreshed in between because the search reads them. An equal pose
// returns early and lets sleepers lie.
void CollisionSpace::Move(btCollisionObject& object, const btTransform& pose) {
    if (pose == object.getWorldTransform()) return;
    WakeNeighbours(object);
    object.setWorldTransform(pose);
    RefreshBounds(object);
    WakeNeighbours(object);
}

// The boxes are not recomputed here, so whoever moves an object must have refreshed its bounds.
// The span views the dispatcher's own array and does not outlast a change to the manifolds.
std::span<btPersistentManifold* const> CollisionSpace::FindContacts() {
    world.computeOverlappingPairs();
    dispatcher.dispatchAllCollisionPairs(broadphase.getOverlappingPairCache(), world.getDispatchInfo(), &dispatcher);
    return {dispatcher.getInternalManifoldPointer(), static_cast<std::size_t>(dispatcher.getNumManifolds())};
}

void CollisionSpace::SolveContacts(float dt, int iterations) {
    btContactSolverInfo& settings = world.getSolverInfo();
    settings.m_timeStep = dt;
    settings.m_numIterations = iterations;
    world.calculateSimulationIslands();
    world.solveConstraints(settings);
}

void CollisionSpace::WakeNeighbours(const btCollisionObject& object) const {
    if (!object.hasContactResponse()) return;
    const btBroadphaseProxy& proxy = *object.getBroadphaseHandle();
    VisitObjects({proxy.m_aabbMin, proxy.m_aabbMax}, [](btCollisionObject& neighbour) { neighbour.activate(); });
}

// For a body the contact holds a child index, which works as an index into its fixtures because
// both are in the same order. An index of 2 means the third fixture.
Fixture& FixtureAt(const btPersistentManifold& manifold, const btManifoldPoint& point, int side) {
    const btCollisionObject& object = *(side == 0 ? manifold.getBody0() : manifold.getBody1());
    const Body* body = Body::Of(object);
    return body ? *body->Fixtures()[side == 0 ? point.m_index0 : point.m_index1]
                : *Fixture::Of(*object.getCollisionShape());
}

}
