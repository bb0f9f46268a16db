#pragma once

#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace engine {

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  ///< From the other collider toward this one.
};

/// Two colliders that touch, as one of them sees it.
struct Collision {
    Ref<Collider> ownCollider;
    Ref<Collider> otherCollider;
    Ref<Rigidbody> otherBody;  ///< Null for a fixed collider.
    /// The other body's velocity minus this one's, before they acted on each other: in a crash it points inward.
    Vector3 relativeVelocity;
    /// Good during the call only. Empty on exit, and never otherwise.
    std::span<const ContactPoint> contacts;
};

// A component with one of these interfaces hears of the colliders on its own object and, if that object has the body,
// of all the body's colliders; also while it is disabled, but not while its object is inactive. Each pair of colliders
// gives one enter, a stay in every later step, and one exit. A collider that is disabled or destroyed exits at once,
// while it can still be looked at.

class ContactListener {
public:
    virtual void OnContactEnter(const Collision& /*collision*/) {}
    virtual void OnContactStay(const Collision& /*collision*/) {}
    virtual void OnContactExit(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

/// Both sides hear of an overlap with a trigger, provided that one of them has a body.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}
