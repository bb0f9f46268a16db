/*
 * Holds a body's settings, velocities and gathered loads, and tells its simulated counterpart of
 * changes. That counterpart exists only while the component is enabled and not kinematic, so
 * whatever reaches for it allows for null. A new mass, centre of mass or rotation lock marks its
 * shape as changed; new velocities, loads or use of gravity wake it; damping and the angular speed
 * limit are only stored.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/type_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/simulation/simulation.h"

namespace engine {

void Describe(EnumBuilder<ForceMode>& type) {
    type.Value("Force", ForceMode::Force)
        .Value("Acceleration", ForceMode::Acceleration)
        .Value("Impulse", ForceMode::Impulse)
        .Value("VelocityChange", ForceMode::VelocityChange);
}

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Field("linearDamping", &Rigidbody::linearDamping, &Rigidbody::SetLinearDamping)
        .Field("angularDamping", &Rigidbody::angularDamping, &Rigidbody::SetAngularDamping)
        .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity, &Rigidbody::SetMaxAngularVelocity)
        .Field("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Field("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetKinematic)
        .Field("freezeRotation", &Rigidbody::freezeRotation, &Rigidbody::SetFreezeRotation)
        .Field("centerOfMass", &Rigidbody::centerOfMass, &Rigidbody::SetCenterOfMass)
        .State("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity)
        .State("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity)
        .Property("isSleeping", &Rigidbody::IsSleeping);
}

// Defined here because the unique_ptr needs the complete Body.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float value) {
    // The order matters: a refused value never reaches the exchange, so the old mass stays, and an
    // equal one marks nothing.
    if (guard.Positive("mass", value) && std::exchange(mass, value) != value) MarkMassChanged();
}

void Rigidbody::SetLinearDamping(float value) {
    if (guard.NotNegative("linear damping", value)) linearDamping = value;
}

void Rigidbody::SetAngularDamping(float value) {
    if (guard.NotNegative("angular damping", value)) angularDamping = value;
}

void Rigidbody::SetMaxAngularVelocity(float value) {
    if (guard.NotNegative("angular speed limit", value)) maxAngularVelocity = value;
}

void Rigidbody::SetUseGravity(bool value) {
    // A body asleep would otherwise not respond to the switch until something else disturbed it.
    if (std::exchange(useGravity, value) != value) Wake();
}

void Rigidbody::SetKinematic(bool value) {
    if (std::exchange(isKinematic, value) != value) RefreshSimulation();
}

void Rigidbody::SetFreezeRotation(bool value) {
    if (std::exchange(freezeRotation, value) != value) MarkMassChanged();
}

// A centre that was set wins, and without a simulated body the answer is the object's origin.
// Otherwise the simulation catches up before the body's own centre is read.
Vector3 Rigidbody::CenterOfMass() const {
    if (centerOfMass || !simulated) return centerOfMass.value_or(Vector3());
    physics::Simulation::Current().CatchUp();
    return simulated->LocalCenterOfMass();
}

void Rigidbody::SetCenterOfMass(Vector3 value) {
    if (guard.Offset("centre of mass", value) && std::exchange(centerOfMass, value) != value) MarkMassChanged();
}

void Rigidbody::SetVelocity(Vector3 value) {
    // On a kinematic body the call is ignored, so its velocity stays at the zero that
    // RefreshSimulation left.
    if (guard.Finite("velocity", value) && !isKinematic && std::exchange(velocity, value) != value) Wake();
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    if (!guard.Finite("angular velocity", value) || isKinematic) return;
    if (std::exchange(angularVelocity, value) != value) Wake();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (guard.Finite("force", force)) Gather(forces, force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (guard.Finite("torque", torque)) Gather(torques, torque, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position) {
    // The torque is the lever from the centre of mass crossed with the force: 10 along y, applied
    // 2 along x from the centre, gives 20 about z.
    const Vector3 torque = glm::cross(position - GetTransform().PointToWorld(CenterOfMass()), force);
    // Checking the torque covers both arguments, since 0 times infinity is NaN and a force or
    // position that is not finite always shows in the product.
    if (!guard.Finite("force at a position", torque)) return;
    Gather(forces, force, ForceMode::Force);
    Gather(torques, torque, ForceMode::Force);
}

bool Rigidbody::IsSleeping() const {
    // A disabled or kinematic body does not count as sleeping.
    return simulated && !simulated->isActive();
}

void Rigidbody::OnCreate() {
    // There is no earlier mass to fall back on here, so one that fails the check, such as 0,
    // becomes 1.
    if (!guard.Positive("mass", mass)) mass = 1;
}

void Rigidbody::OnEnable() {
    RefreshSimulation();
}

void Rigidbody::OnDisable() {
    RefreshSimulation();
}

void Rigidbody::Gather(Loads& loads, Vector3 load, ForceMode mode) {
    // Without a simulated body the load is dropped, not kept for later. A zero load must not wake
    // a sleeping body.
    if (!simulated || load == Vector3()) return;
    // The mode's value is the index, from Force at 0 to VelocityChange at 3, so a further mode
    // needs a longer Loads array, or at() throws.
    loads.at(static_cast<std::size_t>(mode)) += load;
    Wake();
}

// Brings the simulated body in line with the component's state. It relies on IsActiveAndEnabled
// already being false when OnDisable calls it.
void Rigidbody::RefreshSimulation() {
    if (IsActiveAndEnabled() && !isKinematic) {
        simulated = std::make_unique<physics::Body>(physics::Simulation::Current(), *this);
    } else {
        simulated.reset();
        // Motion and loads are cleared, so that none carries over when the body is simulated
        // again.
        velocity = angularVelocity = {};
        forces = torques = {};
    }
    // The colliders here and below may now belong to another body or to none that moves. They are
    // marked after the change, so that MovingBody already gives the new answer.
    Owner().Visit(Search::ActiveOnly, [](SceneObject& object) {
        object.Notify<Collider>([](Collider& collider) { collider.MarkChanged(); });
        return true;
    });
}

void Rigidbody::MarkMassChanged() {
    if (simulated) simulated->MarkShapeChanged();
}

void Rigidbody::Wake() {
    if (simulated) simulated->Wake();
}

}
