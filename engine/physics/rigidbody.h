#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/physics/value_guard.h"

namespace engine {

class WheelCollider;
template <class Enum>
class EnumBuilder;

namespace physics {
class Body;
}

inline const Vector3 Gravity{0, -9.81f, 0};

enum class ForceMode {
    Force,           ///< Newtons, for the length of the step.
    Acceleration,    ///< The same whatever the mass.
    Impulse,         ///< Newton seconds, at once.
    VelocityChange,  ///< At once, whatever the mass.
};

void Describe(EnumBuilder<ForceMode>& type);

/// Lets physics move its object. The colliders on that object and below it give the body its shape.
/// Vectors are in world space unless a comment says otherwise.
class Rigidbody final : public Component {
public:
    static void Describe(TypeBuilder<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return mass; }
    void SetMass(float value);
    /// Each step multiplies the velocity by max(0, 1 - damping x dt).
    float LinearDamping() const { return linearDamping; }
    void SetLinearDamping(float value);
    float AngularDamping() const { return angularDamping; }
    void SetAngularDamping(float value);
    /// In rad/s.
    float MaxAngularVelocity() const { return maxAngularVelocity; }
    void SetMaxAngularVelocity(float value);
    bool UseGravity() const { return useGravity; }
    void SetUseGravity(bool value);
    /// A kinematic body moves only with its transform, and is immovable to others.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    /// Physics does not turn the body; its transform still does.
    bool FreezeRotation() const { return freezeRotation; }
    void SetFreezeRotation(bool value);

    /// In the object's local space. Until it is set, it is the middle of the colliders.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 value);

    /// Of the centre of mass.
    Vector3 Velocity() const { return velocity; }
    void SetVelocity(Vector3 value);
    /// In rad/s.
    Vector3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vector3 value);

    /// Forces are gathered and act in the coming step: the velocity does not show them before it.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position);

    /// A body that has been at rest for a while costs nothing until something disturbs it.
    bool IsSleeping() const;

private:
    friend class Collider;
    friend class WheelCollider;
    friend class physics::Body;

    using Loads = std::array<Vector3, 4>;  ///< By force mode.

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Gather(Loads& loads, Vector3 load, ForceMode mode);
    void RefreshSimulation();
    void MarkMassChanged();
    void Wake();

    float mass = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    float maxAngularVelocity = 7;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    std::optional<Vector3> centerOfMass;

    Vector3 velocity;
    Vector3 angularVelocity;
    Loads forces{};
    Loads torques{};
    std::vector<WheelCollider*> wheels;
    std::unique_ptr<physics::Body> simulated;  ///< Null while disabled or kinematic.
    physics::ValueGuard guard{*this};
};

}
