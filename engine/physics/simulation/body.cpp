/*
 * Keeps one Bullet rigid body in step with its component. A change only queues the body, and one
 * that alters its parts or mass also takes it out of the space at once. CatchUp later rebuilds the
 * compound if the body is out or its scale differs, then places it by the transform. In a step,
 * Accelerate turns the gathered forces into velocities, and Advance moves the body by them and
 * writes the result back to component and transform.
 */
#include "engine/physics/simulation/body.h"

#include "engine/physics/simulation/simulation.h"

namespace engine::physics {

namespace {

constexpr float SpeedLimit = 500;
// Below both, for two seconds, a body falls asleep.
constexpr btScalar RestingSpeed = 0.08;
constexpr btScalar RestingAngularSpeed = 0.12;

// Keeps the direction and shortens the length: 1000 against a limit of 500 is scaled by 0.5. A
// limit of 0 gives zero, and a zero vector never reaches the division.
Vector3 Limited(Vector3 vector, float limit) {
    const float length = glm::length(vector);
    if (!std::isfinite(length)) return {};
    return length > limit ? vector * (limit / length) : vector;
}

/// How a kilogram spread over the parts is distributed. Each part weighs as much as the box around it holds.
struct MassLayout {
    btVector3 center{0, 0, 0};
    btVector3 inertia{1, 1, 1};
};

// Sums over the parts first and divides by the total weight at the end, so the inertia is per
// kilogram and about the common centre. Two equal cubes of side 1 at x = -1 and x = 1 have a
// spread of (1, 0, 0), which adds 1 to the inertia about y and about z.
template <class PoseOf>
MassLayout WeighParts(std::span<Fixture* const> parts, PoseOf poseOf) {
    if (parts.empty()) return {};
    btScalar total = 0;
    btVector3 moment(0, 0, 0), secondMoment(0, 0, 0), inertia(0, 0, 0);
    for (const Fixture* part : parts) {
        const Aabb box = Aabb::Of(part->Shape(), btTransform::getIdentity());
        const btVector3 size = box.Size();
        const btScalar weight = size.x() * size.y() * size.z();
        const btVector3 middle = poseOf(*part) * ((box.min + box.max) / 2);
        btVector3 own;
        part->Shape().calculateLocalInertia(weight, own);

        const btMatrix3x3& axes = poseOf(*part).getBasis();
        // The diagonal of the part's inertia after turning it into the object's axes; the terms
        // off the diagonal are dropped. A quarter turn about z swaps the x and y values.
        inertia += own.dot3(axes[0] * axes[0], axes[1] * axes[1], axes[2] * axes[2]);
        total += weight;
        moment += middle * weight;
        secondMoment += middle * middle * weight;
    }
    const btVector3 center = moment / total;
    const btVector3 spread = secondMoment / total - center * center;
    return {center,
            inertia / total + btVector3(spread.y() + spread.z(), spread.x() + spread.z(), spread.x() + spread.y())};
}

}

Body::Body(Simulation& owner, Rigidbody& source)
    : btRigidBody(1, nullptr, nullptr), rigidbody(source), simulation(owner) {
    setCollisionShape(&compound);
    setUserPointer(this);
    // Accelerate adds gravity itself, so Bullet must not add it a second time.
    setFlags(BT_DISABLE_WORLD_GRAVITY);
    setSleepingThresholds(RestingSpeed, RestingAngularSpeed);
    rigidbody.GetTransform().AddWatcher(*this);
    simulation.bodies.push_back(this);
    MarkChanged();
}

// Each Withdraw detaches the fixture and so shortens the list, which ends the loop. The fixtures
// are marked first so that they find a new place when they next catch up. Detaching also queues
// this body again, so its entry in the changed list can only be erased afterwards.
Body::~Body() {
    while (!fixtures.empty()) {
        fixtures.back()->MarkChanged();
        fixtures.back()->Withdraw();
    }
    Leave();
    rigidbody.GetTransform().RemoveWatcher(*this);
    std::erase(simulation.bodies, this);
    std::erase(simulation.changedBodies, this);
}

void Body::Attach(Fixture& fixture) {
    MarkShapeChanged();
    fixtures.push_back(&fixture);
}

// Leaving the space drops the compound's raw pointers to the shapes, so a fixture has to detach
// before it frees its own.
void Body::Detach(Fixture& fixture) {
    MarkShapeChanged();
    std::erase(fixtures, &fixture);
}

// Divides by the scale of the last assembly, since the stored centre was measured at that scale: 3
// metres at a scale of 2 gives 1.5. A scale of 0 gives no finite result, and the answer is then
// the origin.
Vector3 Body::LocalCenterOfMass() const {
    const Vector3 local = FromBullet(centerOfMass) / assembledScale;
    return IsFinite(local) ? local : Vector3();
}

void Body::MarkShapeChanged() {
    Leave();
    MarkChanged();
}

void Body::OnTransformChanged() {
    if (!simulation.isMovingTransforms) MarkChanged();
}

void Body::MarkChanged() {
    if (!std::exchange(isChanged, true)) simulation.changedBodies.push_back(this);
}

void Body::Leave() {
    if (!isInWorld()) return;
    simulation.Space().Remove(*this);
    while (compound.getNumChildShapes() > 0) compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    // Removing children by index leaves the old bounds, and adding new ones would only widen them.
    compound.recalculateLocalAabb();
}

void Body::CatchUp() {
    isChanged = false;
    const Transform& transform = rigidbody.GetTransform();
    if (transform.WorldScale() != assembledScale) Leave();
    if (!isInWorld()) Assemble();

    btTransform pose = ToBullet(transform.Position(), transform.Rotation());
    // Bullet's origin is the centre of mass: an unrotated object at height 1 with its centre 0.5
    // above it is placed at 1.5. Advance reverses this.
    pose.setOrigin(pose * centerOfMass);
    // This also refreshes the world inertia tensor after new mass properties, and Accelerate reads
    // that tensor.
    setCenterOfMassTransform(pose);
    isInWorld() ? simulation.Space().RefreshBounds(*this) : simulation.Space().Add(*this);
    Wake();
}

void Body::Assemble() {
    const MassLayout layout =
        WeighParts(fixtures, [](const Fixture& part) -> const btTransform& { return part.poseOnObject; });
    assembledScale = rigidbody.GetTransform().WorldScale();
    centerOfMass = rigidbody.centerOfMass ? ToBullet(*rigidbody.centerOfMass * assembledScale) : layout.center;
    // Bullet takes an inertia of 0 as infinite, so neither torques nor contacts can turn a frozen
    // body.
    setMassProps(rigidbody.mass, rigidbody.freezeRotation ? btVector3(0, 0, 0) : layout.inertia * rigidbody.mass);

    for (Fixture* part : fixtures) {
        part->poseOnBody = btTransform(part->poseOnObject.getBasis(), part->poseOnObject.getOrigin() - centerOfMass);
        compound.addChildShape(part->poseOnBody, &part->Shape());
    }
}

// Taking the forces out empties the store, so each counts for one step. Force and impulse are
// divided by the mass, acceleration and velocity change are not. Damping of 20 over 0.1 s would
// give a factor of -1; the clamp to 0 stops the body where it would otherwise reverse.
void Body::Accelerate(float dt) {
    const auto [force, acceleration, impulse, velocityChange] = std::exchange(rigidbody.forces, {});
    const Vector3 gravity = rigidbody.useGravity ? Gravity : Vector3();
    const Vector3 linear =
        rigidbody.velocity + (force * dt + impulse) / rigidbody.mass + (acceleration + gravity) * dt + velocityChange;

    const auto [torque, angularAcceleration, angularImpulse, spinChange] = std::exchange(rigidbody.torques, {});
    const Vector3 angular = rigidbody.angularVelocity + angularAcceleration * dt + spinChange +
                            FromBullet(getInvInertiaTensorWorld() * ToBullet(torque * dt + angularImpulse));

    SetVelocities(linear * std::max(0.0f, 1 - rigidbody.linearDamping * dt),
                  angular * std::max(0.0f, 1 - rigidbody.angularDamping * dt));
}

void Body::SetVelocities(Vector3 linear, Vector3 angular) {
    setLinearVelocity(ToBullet(Limited(linear, SpeedLimit)));
    setAngularVelocity(ToBullet(Limited(angular, rigidbody.freezeRotation ? 0 : rigidbody.maxAngularVelocity)));
}

void Body::Advance(float seconds) {
    btTransform pose;
    predictIntegratedTransform(seconds, pose);
    proceedToTransform(pose);
    simulation.Space().RefreshBounds(*this);

    rigidbody.velocity = FromBullet(getLinearVelocity());
    rigidbody.angularVelocity = FromBullet(getAngularVelocity());
    Transform& transform = rigidbody.GetTransform();
    const Vector3 position = FromBullet(pose * -centerOfMass);
    if (rigidbody.freezeRotation) {
        transform.SetPosition(position);
    } else {
        transform.SetPositionAndRotation(position, FromBullet(pose.getRotation()));
    }
}

}
