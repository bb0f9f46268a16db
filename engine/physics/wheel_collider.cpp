/*
 * Guards a wheel's settings, ties the wheel to the body that carries it and places its hub. A
 * setter passes its value through the guard and leaves the old one standing if that is refused;
 * OnCreate sends loaded fields down the same path. Enabling enters the wheel in its body's list
 * and disabling takes it out again. The hub's pose comes from the settings together with the spin
 * angle and extension.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace engine {

namespace {

bool AreFiniteAndNotNegative(std::initializer_list<float> values) {
    return std::ranges::all_of(values, [](float value) { return std::isfinite(value) && value >= 0; });
}

// The peak must be above 0 because Retention divides by it; the other four numbers may be 0.
bool Accepts(physics::ValueGuard& guard, std::string_view name, const SlipCurve& curve) {
    const bool isGood = AreFiniteAndNotNegative(
        {curve.peakSlip, curve.peakGrip, curve.slidingSlip, curve.slidingGrip, curve.stiffness});
    return guard.Check(name, isGood && curve.peakGrip > 0, "finite and not negative, with grip at its peak");
}

}

void SuspensionSpring::Describe(TypeBuilder<SuspensionSpring>& type) {
    type.Field("spring", &SuspensionSpring::spring)
        .Field("damper", &SuspensionSpring::damper)
        .Field("targetPosition", &SuspensionSpring::targetPosition)
        .Range(0, 1);
}

void SlipCurve::Describe(TypeBuilder<SlipCurve>& type) {
    type.Field("peakSlip", &SlipCurve::peakSlip)
        .Field("peakGrip", &SlipCurve::peakGrip)
        .Field("slidingSlip", &SlipCurve::slidingSlip)
        .Field("slidingGrip", &SlipCurve::slidingGrip)
        .Field("stiffness", &SlipCurve::stiffness);
}

// The sign of the slip is dropped, so both directions lose grip alike. With the default curve a
// slip of -0.5 is halfway from 0.2 to 0.8, which leaves 0.75 of the peak. Stiffness plays no part
// here.
float SlipCurve::Retention(float slip) const {
    return Lerp(1.0f, slidingGrip / peakGrip, InverseLerp(peakSlip, slidingSlip, std::abs(slip)));
}

void WheelCollider::Describe(TypeBuilder<WheelCollider>& type) {
    type.Field("mass", &WheelCollider::mass, &WheelCollider::SetMass)
        .Field("radius", &WheelCollider::radius, &WheelCollider::SetRadius)
        .Field("center", &WheelCollider::center, &WheelCollider::SetCenter)
        .Field("suspensionDistance", &WheelCollider::suspensionDistance, &WheelCollider::SetSuspensionDistance)
        .Field("dampingRate", &WheelCollider::dampingRate, &WheelCollider::SetDampingRate)
        .Field("suspension", &WheelCollider::suspension, &WheelCollider::SetSuspension)
        .Field("forwardFriction", &WheelCollider::forwardFriction, &WheelCollider::SetForwardFriction)
        .Field("sidewaysFriction", &WheelCollider::sidewaysFriction, &WheelCollider::SetSidewaysFriction)
        .State("motorTorque", &WheelCollider::motorTorque, &WheelCollider::SetMotorTorque)
        .State("brakeTorque", &WheelCollider::brakeTorque, &WheelCollider::SetBrakeTorque)
        .State("steerAngle", &WheelCollider::steerAngle, &WheelCollider::SetSteerAngle)
        .Property("rpm", &WheelCollider::Rpm, &WheelCollider::SetRpm)
        .Property("isGrounded", &WheelCollider::IsGrounded)
        .Property("forwardSlip", &WheelCollider::ForwardSlip)
        .Property("sidewaysSlip", &WheelCollider::SidewaysSlip);
}

// The spin is kept in rad/s: 60 rpm, one turn a second, is stored as about 6.28.
void WheelCollider::SetRpm(float value) {
    if (guard.Finite("rpm", value)) spin = value * Pi / 30;
}

void WheelCollider::SetMass(float value) {
    if (guard.Positive("mass", value)) mass = value;
}

void WheelCollider::SetRadius(float value) {
    if (guard.Length("radius", value)) radius = value;
}

void WheelCollider::SetCenter(Vector3 value) {
    if (guard.Offset("centre", value)) center = value;
}

void WheelCollider::SetSuspensionDistance(float value) {
    if (guard.Length("suspension distance", value)) suspensionDistance = value;
}

void WheelCollider::SetDampingRate(float value) {
    if (guard.NotNegative("damping rate", value)) dampingRate = value;
}

void WheelCollider::SetSuspension(const SuspensionSpring& value) {
    const bool isGood = AreFiniteAndNotNegative({value.spring, value.damper, value.targetPosition});
    if (guard.Check("suspension", isGood, "finite and not negative")) suspension = value;
}

void WheelCollider::SetForwardFriction(const SlipCurve& value) {
    if (Accepts(guard, "forward friction", value)) forwardFriction = value;
}

void WheelCollider::SetSidewaysFriction(const SlipCurve& value) {
    if (Accepts(guard, "sideways friction", value)) sidewaysFriction = value;
}

void WheelCollider::SetMotorTorque(float value) {
    if (guard.Finite("motor torque", value)) motorTorque = value;
}

void WheelCollider::SetBrakeTorque(float value) {
    if (guard.Finite("brake torque", value)) brakeTorque = value;
}

void WheelCollider::SetSteerAngle(float value) {
    if (guard.Finite("steer angle", value)) steerAngle = value;
}

// The drop is applied in local space, so it follows the object's tilt. At an extension of 0.5 and
// a distance of 0.3 the hub sits 0.15 below the centre.
Vector3 WheelCollider::HubPosition() const {
    return GetTransform().PointToWorld(center - WorldUp * (extension * suspensionDistance));
}

// Only the spin angle is converted, since it is kept in radians and the steer angle in degrees.
Quaternion WheelCollider::HubRotation() const {
    return GetTransform().Rotation() * FromEuler({spinAngle * DegreesPerRadian, steerAngle, 0});
}

void WheelCollider::OnCreate() {
    // Loading writes the fields without their setters.
    const WheelCollider defaults;
    // Each exchange puts the default in the field and hands the loaded value to the setter. A
    // loaded mass of -5 is thus refused and leaves 20, where the setter alone would leave the -5
    // in place.
    SetMass(std::exchange(mass, defaults.mass));
    SetRadius(std::exchange(radius, defaults.radius));
    SetCenter(std::exchange(center, defaults.center));
    SetSuspensionDistance(std::exchange(suspensionDistance, defaults.suspensionDistance));
    SetDampingRate(std::exchange(dampingRate, defaults.dampingRate));
    SetSuspension(std::exchange(suspension, defaults.suspension));
    SetForwardFriction(std::exchange(forwardFriction, defaults.forwardFriction));
    SetSidewaysFriction(std::exchange(sidewaysFriction, defaults.sidewaysFriction));
    // Comes after SetSuspension, since it needs the accepted target. The scale is reversed: a
    // target of 0, fully out, gives an extension of 1.
    extension = 1 - suspension.targetPosition;
}

void WheelCollider::OnEnable() {
    body = Owner().GetComponentInParents<Rigidbody>();
    if (!body) return LogError("The wheel \"{}\" has no body to carry.", Name());
    body->wheels.push_back(this);
    body->Wake();
}

// A wheel that is enabled again starts in the air, at rest and without a first guess from an old
// step. Its spin angle and extension stay, so the hub keeps its local pose.
void WheelCollider::OnDisable() {
    if (body) std::erase(body->wheels, this);
    contact.reset();
    spin = 0;
    lastForce = {};
}

}
