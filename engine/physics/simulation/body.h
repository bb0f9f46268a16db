#pragma once

#include <span>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/rigidbody.h"
#include "engine/physics/simulation/fixture.h"

namespace engine::physics {

/// A body that physics moves. Bullet's frame for it has the object's axes and its origin at the centre of mass.
class Body final : public btRigidBody, private TransformWatcher {
public:
    Body(Simulation& owner, Rigidbody& source);
    ~Body() override;

    /// Null for a collider that stands alone.
    static Body* Of(const btCollisionObject& object) { return static_cast<Body*>(object.getUserPointer()); }

    void Attach(Fixture& fixture);
    void Detach(Fixture& fixture);
    std::span<Fixture* const> Fixtures() const { return fixtures; }
    std::span<WheelCollider* const> Wheels() const { return rigidbody.wheels; }
    Vector3 LocalCenterOfMass() const;

    /// Its parts, its mass or its centre of mass are no longer what Bullet has.
    void MarkShapeChanged();
    void CatchUp();
    void Wake() { activate(); }

    /// Gives Bullet the component's velocities, after gravity, the gathered forces and damping.
    void Accelerate(float dt);
    /// Moves on at its velocity for that long, and tells the component and its transform.
    void Advance(float seconds);
    /// Tells the component that Bullet has put the body to sleep.
    void Settle() { rigidbody.velocity = rigidbody.angularVelocity = {}; }
    /// Brings both velocities within their limits; one that is not finite becomes 0.
    void SetVelocities(Vector3 linear, Vector3 angular);

    Rigidbody& rigidbody;
    /// The share of the coming step's motion that it may make.
    btScalar freeMotion = 1;

private:
    void OnTransformChanged() override;
    void MarkChanged();
    void Assemble();
    void Leave();

    Simulation& simulation;
    btCompoundShape compound;
    std::vector<Fixture*> fixtures;   ///< In the order of the compound's children.
    btVector3 centerOfMass{0, 0, 0};  ///< From the object, along its axes, in metres.
    Vector3 assembledScale;
    bool isChanged = false;
};

}
