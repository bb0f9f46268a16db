#pragma once

#include <optional>

#include "engine/physics/rigidbody.h"

namespace engine {

namespace physics {
class WheelSolver;
}

struct SuspensionSpring {
    static void Describe(TypeBuilder<SuspensionSpring>& type);

    float spring = 35000;  ///< N/m.
    float damper = 4500;   ///< N s/m.
    /// Where the wheel rests under its share of the body's weight: 0 is fully out, 1 fully in.
    float targetPosition = 0.5f;
};

/// Grip per unit of load, by slip: it rises from 0 to the peak, falls to the sliding value and stays there.
struct SlipCurve {
    static void Describe(TypeBuilder<SlipCurve>& type);

    /// The share of the peak's grip that is left at this slip; 1 up to the peak.
    float Retention(float slip) const;

    float peakSlip = 0.2f;
    float peakGrip = 1;
    float slidingSlip = 0.8f;
    float slidingGrip = 0.5f;
    float stiffness = 1;  ///< Scales the grip.
};

struct WheelContact {
    Vector3 point;
    Vector3 normal;
    /// How fast the tread slides over the ground, as a share of the road speed. Forward slip is positive when braking
    /// while rolling forward, and negative under wheelspin.
    float forwardSlip = 0;
    float sidewaysSlip = 0;
};

/// A suspension ray with a spinning wheel, which carries the nearest body above it. The ray starts at `center`, where
/// the hub is when the spring is fully in. Lengths are in the object's local space; torques are in N m.
///
/// Scale changes the wheel's reach and how fast it is seen to turn. Torques and rpm stay those of the unscaled wheel,
/// so a resized car keeps its gearing and its pace.
class WheelCollider final : public Component {
public:
    static void Describe(TypeBuilder<WheelCollider>& type);

    float Mass() const { return mass; }
    void SetMass(float value);
    float Radius() const { return radius; }
    void SetRadius(float value);
    Vector3 Center() const { return center; }
    void SetCenter(Vector3 value);
    float SuspensionDistance() const { return suspensionDistance; }
    void SetSuspensionDistance(float value);
    /// The torque that slows the spin, per rad/s.
    float DampingRate() const { return dampingRate; }
    void SetDampingRate(float value);
    const SuspensionSpring& Suspension() const { return suspension; }
    void SetSuspension(const SuspensionSpring& value);
    const SlipCurve& ForwardFriction() const { return forwardFriction; }
    void SetForwardFriction(const SlipCurve& value);
    const SlipCurve& SidewaysFriction() const { return sidewaysFriction; }
    void SetSidewaysFriction(const SlipCurve& value);

    float MotorTorque() const { return motorTorque; }
    void SetMotorTorque(float value);
    /// A negative one does not brake.
    float BrakeTorque() const { return brakeTorque; }
    void SetBrakeTorque(float value);
    /// Positive turns right.
    float SteerAngle() const { return steerAngle; }
    void SetSteerAngle(float value);

    float Rpm() const { return spin * 30 / Pi; }
    /// For a wheel that is put down elsewhere: 0 stops it.
    void SetRpm(float value);
    bool IsGrounded() const { return contact.has_value(); }
    /// As of the last step; nothing while the wheel is in the air.
    const std::optional<WheelContact>& Contact() const { return contact; }
    /// Both are 0 in the air.
    float ForwardSlip() const { return contact ? contact->forwardSlip : 0; }
    float SidewaysSlip() const { return contact ? contact->sidewaysSlip : 0; }

    /// The wheel's pose in the world, with suspension travel, steering and spin.
    Vector3 HubPosition() const;
    Quaternion HubRotation() const;

private:
    friend class physics::WheelSolver;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    float mass = 20;
    float radius = 0.3f;
    Vector3 center;
    float suspensionDistance = 0.3f;
    float dampingRate = 0.25f;
    SuspensionSpring suspension;
    SlipCurve forwardFriction;
    SlipCurve sidewaysFriction{.peakSlip = 0.15f, .slidingSlip = 0.6f, .slidingGrip = 0.8f};

    float motorTorque = 0;
    float brakeTorque = 0;
    float steerAngle = 0;

    float spin = 0;       ///< In rad/s; positive rolls forward.
    float spinAngle = 0;  ///< In radians.
    float extension = 0;  ///< 0 is fully in, 1 fully out.
    Vector3 lastForce;    ///< Sideways, normal and forward: the next step's first guess.
    std::optional<WheelContact> contact;
    Ref<Rigidbody> body;
    physics::ValueGuard guard{*this};
};

}
