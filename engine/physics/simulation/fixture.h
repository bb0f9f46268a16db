#pragma once

#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/simulation/conversions.h"

namespace engine::physics {

class Simulation;

/// An enabled collider inside the simulation. A solid one on a moving body is a part of that body's shape; any other
/// stands alone.
class Fixture final : private TransformWatcher {
public:
    Fixture(Simulation& owner, Collider& source);
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;
    ~Fixture();

    /// Null for the shape of a whole body.
    static Fixture* Of(const btCollisionShape& shape) { return static_cast<Fixture*>(shape.getUserPointer()); }

    void MarkChanged();
    /// Reads the collider and its transform anew.
    void CatchUp();
    /// Takes it out of the simulation until it next catches up.
    void Withdraw();

    int Layer() const { return collider.Owner().Layer(); }
    bool IsTrigger() const { return isTrigger; }
    const Geometry& GetGeometry() const { return geometry; }
    btCollisionShape& Shape() const { return *shape; }
    /// The least of its width, height and depth.
    btScalar Thickness() const { return thickness; }
    btTransform Pose() const;
    /// The body whose shape it is a part of, if any.
    Body* Carrier() const { return carrier; }
    /// The collider's body, kinematic or not.
    const Ref<Rigidbody>& AttachedBody() const { return attachedBody; }

    Collider& collider;
    /// Counts up in order of enabling, which gives pairs an order that is the same in every run.
    const std::uint64_t serial;

private:
    friend class Body;

    void OnTransformChanged() override;
    btTransform PoseBelow(const Transform* ancestor, Vector3 center) const;

    Simulation& simulation;
    Geometry geometry;
    std::unique_ptr<btCollisionShape> shape;
    btScalar thickness = 0;
    Ref<Rigidbody> attachedBody;
    bool isTrigger = false;
    bool isChanged = false;

    Body* carrier = nullptr;
    btTransform poseOnObject;  ///< From the carrier's object, without its scale.
    btTransform poseOnBody;    ///< From the carrier's centre of mass.
    std::unique_ptr<btCollisionObject> loneObject;
};

}
