/*
 * Small components around contacts: one pushes what it hits, two offer wired events for collisions
 * and trigger overlaps, one pushes its own body on slopes, and one gives its object a trigger box
 * at run time. They do not depend on each other. Each works from the engine's callbacks and takes
 * its settings from the fields it describes.
 */
#include "world/helpers/contact_helpers.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"

namespace Logic::Global {

void AddForceOnCollision::Describe(engine::TypeBuilder<AddForceOnCollision>& type) {
    type.Field("forceMagnitude", &AddForceOnCollision::forceMagnitude)
        .Field("forceMode", &AddForceOnCollision::forceMode)
        .Field("useLastContactNormal", &AddForceOnCollision::useLastContactNormal)
        .Field("forceDirectionOffset", &AddForceOnCollision::forceDirectionOffset);
}

void AddForceOnCollision::OnContactEnter(const engine::Collision& collision) {
    // The other side may have no rigid body, as with fixed scenery, and then there is nothing to
    // push.
    if (!IsActiveAndEnabled() || !collision.otherBody) return;
    // Along this object's forward axis, whatever the direction of the hit.
    collision.otherBody->AddForce(GetTransform().Forward() * forceMagnitude, forceMode);
}

void CollisionDetection::Describe(engine::TypeBuilder<CollisionDetection>& type) {
    type.Field("onCollisionEnterEvent", &CollisionDetection::onCollisionEnterEvent)
        .Field("onCollisionExitEvent", &CollisionDetection::onCollisionExitEvent)
        .Field("onCollisionStayEvent", &CollisionDetection::onCollisionStayEvent);
}

void TriggerDetection::Describe(engine::TypeBuilder<TriggerDetection>& type) {
    type.Field("OnTriggerEnterEvent", &TriggerDetection::OnTriggerEnterEvent)
        .Field("OnTriggerExitEvent", &TriggerDetection::OnTriggerExitEvent)
        .Field("OnTriggerStayEvent", &TriggerDetection::OnTriggerStayEvent);
}

// The collider is passed on, so a wired listener can tell what entered.
void TriggerDetection::OnTriggerEnter(engine::Collider& other) {
    OnTriggerEnterEvent.Invoke(other);
}

void TriggerDetection::OnTriggerExit(engine::Collider& other) {
    OnTriggerExitEvent.Invoke(other);
}

void TriggerDetection::OnTriggerStay(engine::Collider& other) {
    OnTriggerStayEvent.Invoke(other);
}

void RigidbodySlopeLimiter::Describe(engine::TypeBuilder<RigidbodySlopeLimiter>& type) {
    type.Field("minSlopeAngle", &RigidbodySlopeLimiter::minSlopeAngle)
        .Field("maxSlopeAngle", &RigidbodySlopeLimiter::maxSlopeAngle)
        .Field("forceMode", &RigidbodySlopeLimiter::forceMode)
        .Field("force", &RigidbodySlopeLimiter::force)
        .State("targetRigidbody", &RigidbodySlopeLimiter::targetRigidbody);
}

void RigidbodySlopeLimiter::OnFirstFrame() {
    // Looked up once, so the body must be on the same object by the first frame.
    targetRigidbody = Owner().GetComponent<engine::Rigidbody>();
}

void RigidbodySlopeLimiter::OnContactStay(const engine::Collision& collision) {
    // Calling back() on an empty list would be undefined.
    if (collision.contacts.empty()) return;
    const float angle = engine::AngleBetween(collision.contacts.back().normal, engine::WorldUp);
    // Both bounds are exclusive. Flat ground has angle 0, so even with a minSlopeAngle of 0 it
    // gets no force.
    if (angle > minSlopeAngle && angle < maxSlopeAngle) targetRigidbody->AddForce(force, forceMode);
}

void RuntimeTriggerCollider::Describe(engine::TypeBuilder<RuntimeTriggerCollider>& type) {
    type.Field("size", &RuntimeTriggerCollider::size)
        .Field("center", &RuntimeTriggerCollider::center)
        .State("triggerCollider", &RuntimeTriggerCollider::triggerCollider);
}

void RuntimeTriggerCollider::OnFirstFrame() {
    // The size and center fields are copied to the collider once, here.
    triggerCollider = Owner().AddComponent<engine::BoxCollider>();
    triggerCollider->SetTrigger(true);
    triggerCollider->SetSize(size);
    triggerCollider->SetCenter(center);
}

void RuntimeTriggerCollider::OnDrawDebug(engine::DebugDrawing& drawing) {
    // Drawn from the fields rather than the collider, so the box does not need the collider to
    // exist yet. The matrix places it in the object's own space.
    drawing.WireBox(center, size, {0, 1, 0, 1}, GetTransform().WorldMatrix());
}

}
