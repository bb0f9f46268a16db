/*
 * Gives a collider its Bullet shape and places it either in a body's compound or alone in the
 * space. Changes only queue the fixture; CatchUp then measures the collider and rebuilds if its
 * geometry, carrier or trigger state differs. Withdraw undoes either kind of placement.
 */
#include "engine/physics/simulation/fixture.h"

#include "engine/physics/simulation/shapes.h"
#include "engine/physics/simulation/simulation.h"

namespace engine::physics {

Fixture::Fixture(Simulation& owner, Collider& source)
    : collider(source), serial(++owner.lastSerial), simulation(owner) {
    collider.GetTransform().AddWatcher(*this);
    MarkChanged();
}

Fixture::~Fixture() {
    collider.GetTransform().RemoveWatcher(*this);
    Withdraw();
    if (isChanged) std::erase(simulation.changedFixtures, this);
}

void Fixture::MarkChanged() {
    if (!std::exchange(isChanged, true)) simulation.changedFixtures.push_back(this);
}

void Fixture::OnTransformChanged() {
    // A carried fixture moves along with its body, so it ignores moves made by the simulation. A
    // lone one has to follow them.
    if (!carrier || !simulation.isMovingTransforms) MarkChanged();
}

void Fixture::CatchUp() {
    isChanged = false;
    attachedBody = collider.AttachedBody();
    std::optional<Geometry> measured = collider.Measure(collider.GetTransform().WorldScale());
    if (!measured) return Withdraw();

    Body* body = collider.IsTrigger() ? nullptr : collider.MovingBody();
    // Triangles have no inside, which a moving solid and a trigger both need.
    if (measured->kind == Geometry::Kind::Triangles && (body || collider.IsTrigger())) {
        measured->kind = Geometry::Kind::Hull;
    }
    const btTransform pose = PoseBelow(body ? &body->rigidbody.GetTransform() : nullptr, measured->center);

    if (shape && *measured == geometry && body == carrier && collider.IsTrigger() == isTrigger) {
        if (loneObject) return simulation.Space().Move(*loneObject, pose);
        // An equal pose spares the body a rebuild. A different one falls through, because it
        // changes the compound and the mass layout.
        if (pose == poseOnObject) return;
    }

    Withdraw();
    geometry = *measured;
    isTrigger = collider.IsTrigger();
    shape = MakeShape(geometry);
    shape->setUserPointer(this);
    const btVector3 size = Aabb::Of(*shape, btTransform::getIdentity()).Size();
    thickness = size[size.minAxis()];
    if (body) {
        poseOnObject = pose;
        carrier = body;
        carrier->Attach(*this);
    } else {
        loneObject = simulation.Space().AddLone(*shape, pose, isTrigger);
        if (isTrigger) simulation.triggers.push_back(this);
    }
}

// The body or the space lets go before the shape is freed, since Bullet keeps raw pointers to it.
// A second call finds nothing left to do.
void Fixture::Withdraw() {
    if (carrier) std::exchange(carrier, nullptr)->Detach(*this);
    if (loneObject) simulation.Space().RemoveLone(*loneObject);
    if (isTrigger) std::erase(simulation.triggers, this);
    loneObject.reset();
    shape.reset();
}

// Needs a fixture that is placed, and for a carried one poseOnBody is up to date only once the
// body has been assembled.
btTransform Fixture::Pose() const {
    return carrier ? carrier->getWorldTransform() * poseOnBody : loneObject->getWorldTransform();
}

// Built from local values alone, so that it comes out the same to the last bit wherever the ancestor has moved.
btTransform Fixture::PoseBelow(const Transform* ancestor, Vector3 center) const {
    btTransform pose = ToBullet(center, Quaternion());
    // Climbs to the ancestor, or past the root if it is null, which gives the world pose.
    for (const Transform* link = &collider.GetTransform(); link != ancestor;) {
        const Transform* parent = link->Parent().Get();
        const Vector3 scale = parent ? parent->WorldScale() : Vector3(1);
        // Scale stretches the offset but never enters the pose: a local x of 2 under a parent of
        // scale 3 becomes 6.
        pose = ToBullet(link->LocalPosition() * scale, link->LocalRotation()) * pose;
        link = parent;
    }
    return pose;
}

}
