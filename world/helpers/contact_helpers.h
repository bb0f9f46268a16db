#pragma once

#include "engine/core/scene_event.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/debug_drawing.h"

namespace engine {
class BoxCollider;
}

/// Small components that turn contacts into forces and wired events.
namespace Logic::Global {

/// While it is enabled, pushes each body that it runs into along its own facing.
class AddForceOnCollision final : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<AddForceOnCollision>& type);

private:
    void OnContactEnter(const engine::Collision& collision) override;

    float forceMagnitude = 10;
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    // Data may set these two, but the push does not depend on the contact.
    bool useLastContactNormal = false;
    engine::Vector3 forceDirectionOffset{1};
};

class CollisionDetection final : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<CollisionDetection>& type);

    engine::SceneEvent<engine::Collision> onCollisionEnterEvent, onCollisionExitEvent, onCollisionStayEvent;

private:
    void OnContactEnter(const engine::Collision& collision) override { onCollisionEnterEvent.Invoke(collision); }
    void OnContactExit(const engine::Collision& collision) override { onCollisionExitEvent.Invoke(collision); }
    void OnContactStay(const engine::Collision& collision) override { onCollisionStayEvent.Invoke(collision); }
};

class TriggerDetection final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::TypeBuilder<TriggerDetection>& type);

    engine::SceneEvent<engine::Ref<engine::Collider>> OnTriggerEnterEvent, OnTriggerExitEvent, OnTriggerStayEvent;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
};

/// Adds a force to its body in every step in which it touches a slope strictly between the two angles.
class RigidbodySlopeLimiter final : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::TypeBuilder<RigidbodySlopeLimiter>& type);

private:
    void OnFirstFrame() override;
    void OnContactStay(const engine::Collision& collision) override;

    float minSlopeAngle = 45;
    float maxSlopeAngle = 80;
    engine::ForceMode forceMode = engine::ForceMode::VelocityChange;
    engine::Vector3 force;  ///< In world space.
    engine::Ref<engine::Rigidbody> targetRigidbody;
};

/// Gives its object a box trigger before its first frame.
class RuntimeTriggerCollider final : public engine::Component, public engine::DebugDrawable {
public:
    static void Describe(engine::TypeBuilder<RuntimeTriggerCollider>& type);

private:
    void OnFirstFrame() override;
    void OnDrawDebug(engine::DebugDrawing& drawing) override;

    engine::Vector3 size{1};
    engine::Vector3 center;
    engine::Ref<engine::BoxCollider> triggerCollider;
};

}
