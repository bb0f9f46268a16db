/*
 * Works out the suspension and tyre impulses of one vehicle per call and writes the outcome to its
 * body and wheel colliders. The body's velocities are copied into members that each impulse
 * changes at once and from which speeds are read back, so the wheels feel each other's push.
 * Wheels are mounted, given ground and prepared before the solving passes, since each stage fills
 * in what the next one reads. Spin and force stay on the colliders as the start of the next step.
 */
#include "engine/physics/simulation/wheel_solver.h"

#include "engine/physics/physics_settings.h"
#include "engine/physics/simulation/shape_tests.h"

namespace engine::physics {

namespace {

constexpr int Passes = 6;
/// In m/s, under the divisor of the slips.
constexpr float SlipSpeedFloor = 4;
/// In m/s. A damper resists faster strokes no harder, so a kerb at speed does not launch the car.
constexpr float DamperBlowOff = 2.5f;
/// In 1/s: how fast a wheel that has bottomed out lifts the body back.
constexpr float BumpStopRate = 8;
/// The cosine beyond which a surface is a wall to the wheel.
constexpr float SteepestGround = 0.3f;
constexpr float LeastScale = 0.01f;
constexpr float SpinLimit = 5000;

float Bounded(float value, float limit) {
    return Clamp(value, -limit, limit);
}

/// How fast the tread slides per unit of impulse, on the rising part of the curve. It vanishes with the road speed,
/// which leaves static friction.
float Creep(const SlipCurve& curve, float roadSpeed, float load) {
    // At full grip the tread slides at the peak slip times the road speed. A peak slip of 0.1 at
    // 20 m/s, with a grip of 1 and a load of 50, gives 0.04, and 50 * 0.04 is 2 m/s, a tenth of
    // the road speed.
    return curve.peakSlip * roadSpeed / std::max(curve.peakGrip * curve.stiffness * load, 1e-6f);
}

}

void WheelSolver::Carry(Body& body, const CollisionSpace& space, float dt) {
    step = dt;
    inverseMass = static_cast<float>(body.getInvMass());
    velocity = FromBullet(body.getLinearVelocity());
    angularVelocity = FromBullet(body.getAngularVelocity());

    wheels.clear();
    for (WheelCollider* collider : body.Wheels()) Mount(*collider);
    FindGround(body, space);
    for (Wheel& wheel : wheels) {
        if (wheel.ground) Prepare(wheel, body);
    }
    // An impulse at one wheel shifts the speed at the others, hence the repeated passes.
    // Suspension goes first because its impulse is the load that bounds the tyre.
    for (int pass = 0; pass < Passes; ++pass) {
        for (Wheel& wheel : wheels) {
            if (!wheel.ground) continue;
            SolveSuspension(wheel);
            SolveTyre(wheel);
        }
    }

    // Finite but absurd tuning can overflow. The wheels then sit this step out.
    if (IsFinite(velocity) && IsFinite(angularVelocity)) {
        body.SetVelocities(velocity, angularVelocity);
    } else {
        // Finish then treats them as airborne and clears their forces, so no overflowed force
        // starts the next step.
        for (Wheel& wheel : wheels) wheel.ground = nullptr;
    }
    for (const Wheel& wheel : wheels) Finish(wheel, body);
    body.Wake();
}

void WheelSolver::Mount(WheelCollider& collider) {
    const Transform& transform = collider.GetTransform();
    const Quaternion rotation = transform.Rotation();
    const float scale = std::max(std::abs(transform.WorldScale().y), LeastScale);
    // Damping is folded into the inertia, which makes it stable at any rate.
    const float ownInertia = collider.mass * collider.radius * collider.radius;
    // With an inertia of 1, a rate of 150 and a step of 0.02 this is 4, which leaves a quarter of
    // the spin; subtracting the damping directly would leave -2 times the spin.
    const float inertia = ownInertia + collider.dampingRate * step;
    wheels.push_back({.collider = &collider,
                      .rotation = rotation,
                      .mount = transform.PointToWorld(collider.center),
                      .up = rotation * WorldUp,
                      .scale = scale,
                      .radius = collider.radius * scale,
                      .travel = collider.suspensionDistance * scale,
                      .inertia = inertia,
                      .freeSpin = (collider.spin * ownInertia + collider.motorTorque * step) / inertia,
                      .brakeImpulse = std::max(collider.brakeTorque, 0.0f) * step});
}

void WheelSolver::FindGround(const Body& body, const CollisionSpace& space) {
    Aabb region;
    for (Wheel& wheel : wheels) {
        wheel.length = wheel.travel;
        region.Include(ToBullet(wheel.mount));
        region.Include(ToBullet(wheel.mount - wheel.up * (wheel.travel + wheel.radius)));
    }

    const PhysicsSettings& settings = PhysicsSettings::Current();
    space.VisitFixtures(region, [&](const Fixture& fixture) {
        if (fixture.Carrier() == &body || fixture.IsTrigger()) return;
        for (Wheel& wheel : wheels) {
            const float reach = wheel.length + wheel.radius;
            Impact impact;
            if (!settings.LayersMeet(wheel.collider->Owner().Layer(), fixture.Layer()) ||
                !Pierce(ToBullet(wheel.mount), ToBullet(-wheel.up * reach), fixture, impact) ||
                glm::dot(FromBullet(impact.normal), wheel.up) < SteepestGround) {
                continue;
            }
            wheel.ground = &fixture;
            wheel.point = FromBullet(impact.point);
            wheel.normal.direction = FromBullet(impact.normal);
            // A reach of 0.7 with a radius of 0.4, hit at 0.8 of the way, leaves a length of 0.16.
            // The next fixture is then tested with the shorter reach, so the nearest ground wins.
            // A hit closer than the radius gives a negative length: the wheel has bottomed out.
            wheel.length = reach * static_cast<float>(impact.fraction) - wheel.radius;
        }
    });
}

void WheelSolver::Prepare(Wheel& wheel, const Body& body) {
    const WheelCollider& collider = *wheel.collider;
    const float steer = collider.steerAngle * RadiansPerDegree;
    const Vector3 axle = wheel.rotation * Vector3(std::cos(steer), 0, -std::sin(steer));
    const Vector3 normal = wheel.normal.direction;
    // The axle is square to the wheel's up and FindGround turns down steep normals, so the two
    // cannot be parallel and the product has a direction.
    const Vector3 forward = Normalized(glm::cross(axle, normal));
    wheel.sideways = MakeAxis(wheel, body, glm::cross(normal, forward), collider.lastForce.x);
    wheel.normal = MakeAxis(wheel, body, normal, collider.lastForce.y);
    wheel.forward = MakeAxis(wheel, body, forward, collider.lastForce.z);
    wheel.roadSpeed = std::abs(Speed(wheel.forward));

    // Scaled so that a resized car leans and sways by the same angles.
    const float spring = collider.suspension.spring / wheel.scale;
    const float damper = collider.suspension.damper / std::sqrt(wheel.scale);
    const float weight = -Gravity.y / (inverseMass * static_cast<float>(wheels.size()));
    const float restLength = wheel.travel * (1 - collider.suspension.targetPosition);
    // At rest length the spring carries just the wheel's share of the weight: 1200 kg on four
    // wheels at 9.81 m/s² make 2943 N each. Airborne wheels count in that share too.
    wheel.springImpulse = (weight + spring * (restLength - wheel.length)) * step;
    wheel.damping = (damper + spring * step) * step;
    wheel.suspensionLimit = std::max(wheel.springImpulse + wheel.damping * DamperBlowOff, 0.0f);

    // A tyre that is locked or spinning holds less sideways too, which lets the handbrake swing the tail.
    const float rolling = collider.forwardFriction.Retention(collider.ForwardSlip());
    const float cornering = collider.sidewaysFriction.Retention(collider.SidewaysSlip());
    wheel.forwardGrip = collider.forwardFriction.peakGrip * collider.forwardFriction.stiffness * rolling;
    wheel.sidewaysGrip = collider.sidewaysFriction.peakGrip * collider.sidewaysFriction.stiffness * rolling * cornering;
}

WheelSolver::Axis WheelSolver::MakeAxis(const Wheel& wheel, const Body& body, Vector3 direction, float lastForce) {
    Axis axis{.direction = direction};
    axis.lever = glm::cross(FromBullet(ToBullet(wheel.point) - body.getCenterOfMassPosition()), direction);
    axis.turn = FromBullet(body.getInvInertiaTensorWorld() * ToBullet(axis.lever));
    axis.yield = inverseMass + glm::dot(axis.lever, axis.turn);
    if (const Body* ground = wheel.ground->Carrier()) {
        const btVector3 arm = ToBullet(wheel.point) - ground->getCenterOfMassPosition();
        axis.groundSpeed = glm::dot(FromBullet(ground->getVelocityInLocalPoint(arm)), direction);
    }
    // Starting from the last step's force puts the passes closer to the answer.
    SetImpulse(axis, lastForce * step);
    return axis;
}

void WheelSolver::SolveSuspension(Wheel& wheel) {
    const float speed = UnopposedSpeed(wheel.normal);
    const float yield = wheel.normal.yield;
    // Solves for the impulse together with the speed it leaves. A spring impulse of 50, damping of
    // 20, yield of 0.005 and speed of -0.5 give 60 / 1.1, about 54.5; the speed becomes -0.227,
    // and 50 + 20 * 0.227 is 54.5 again.
    float impulse = (wheel.springImpulse - wheel.damping * speed) / (1 + wheel.damping * yield);
    impulse = Clamp(impulse, 0, wheel.suspensionLimit);
    // A wheel 0.05 past its stop asks for 0.4 m/s upward, even beyond the suspension's limit.
    if (wheel.length < 0) impulse = std::max(impulse, (-wheel.length * BumpStopRate - speed) / yield);
    SetImpulse(wheel.normal, impulse);
}

void WheelSolver::SolveTyre(Wheel& wheel) {
    const WheelCollider& collider = *wheel.collider;
    // Leaves out the extra push of the bump stop, so bottoming out gives no extra grip.
    const float load = std::min(wheel.normal.impulse, wheel.suspensionLimit);

    const float sideYield = wheel.sideways.yield + Creep(collider.sidewaysFriction, wheel.roadSpeed, load);
    SetImpulse(wheel.sideways, Bounded(-UnopposedSpeed(wheel.sideways) / sideYield, wheel.sidewaysGrip * load));

    // Tyre and brake together: first as if the brake held the wheel and, if it cannot, with all that it has.
    const float speed = UnopposedSpeed(wheel.forward);
    const float yield = wheel.forward.yield + Creep(collider.forwardFriction, wheel.roadSpeed, load);
    const float grip = wheel.forwardGrip * load;
    float impulse = Bounded(-speed / yield, grip);
    wheel.spin = 0;
    if (const float holding = wheel.freeSpin * wheel.inertia - impulse * collider.radius;
        std::abs(holding) > wheel.brakeImpulse) {
        const float braked = wheel.freeSpin - std::copysign(wheel.brakeImpulse, holding) / wheel.inertia;
        // Finds the impulse at which road and tread speed agree, creep aside. A braked spin of 20,
        // radius of 0.5, speed of 9, yield of 0.01 and inertia of 1 give 1 / 0.26, about 3.85, and
        // both speeds end near 9.04. Where grip cuts the impulse short, the difference remains as
        // slip.
        impulse = Bounded(
            (braked * collider.radius - speed) / (yield + collider.radius * collider.radius / wheel.inertia), grip);
        wheel.spin = braked - impulse * collider.radius / wheel.inertia;
    }
    SetImpulse(wheel.forward, impulse);
}

void WheelSolver::Finish(const Wheel& wheel, const Body& body) const {
    WheelCollider& collider = *wheel.collider;
    // In the air the brake can take the spin down to 0 but not reverse it.
    const float spin =
        wheel.ground ? wheel.spin : wheel.freeSpin - Bounded(wheel.freeSpin, wheel.brakeImpulse / wheel.inertia);
    collider.spin = std::isfinite(spin) ? Bounded(spin, SpinLimit) : 0;
    // Spin belongs to the unscaled radius. At scale 2, a radius of 0.5 and a spin of 20 mean 10
    // m/s, at which the real radius of 1 turns by 10 rad/s.
    collider.spinAngle = Repeat(collider.spinAngle + collider.spin * step / wheel.scale, 2 * Pi);
    if (!wheel.ground) {
        collider.contact.reset();
        collider.lastForce = {};
        collider.extension = 1;
        return;
    }

    const float speed = Speed(wheel.forward);
    // Near standstill a small slide would otherwise read as a huge slip: 1 m/s with a tread speed
    // of 3 gives -0.5, not -2.
    const float divisor = std::max(std::abs(speed), SlipSpeedFloor);
    collider.contact = {wheel.point, wheel.normal.direction, (speed - collider.spin * collider.radius) / divisor,
                        Speed(wheel.sideways) / divisor};
    // Kept as a force, in the order in which Prepare reads it, so that the next step can scale it
    // by its own length.
    collider.lastForce = Vector3(wheel.sideways.impulse, wheel.normal.impulse, wheel.forward.impulse) / step;
    collider.extension = Clamp01((wheel.length + Speed(wheel.normal) * step) / wheel.travel);

    // The ground was taken as immovable, so a body lighter than the vehicle gets only its share of the reaction.
    if (Body* ground = wheel.ground->Carrier()) {
        Vector3 impulse;
        for (const Axis* axis : {&wheel.sideways, &wheel.normal, &wheel.forward}) {
            impulse -= axis->direction * axis->impulse;
        }
        // A crate of 100 kg under a car of 1000 kg takes a tenth.
        const auto share = static_cast<float>(std::min<btScalar>(ground->getMass() / body.getMass(), 1));
        ground->rigidbody.AddForceAtPosition(impulse * share / step, wheel.point);
    }
}

float WheelSolver::Speed(const Axis& axis) const {
    return glm::dot(velocity, axis.direction) + glm::dot(angularVelocity, axis.lever) - axis.groundSpeed;
}

void WheelSolver::SetImpulse(Axis& axis, float impulse) {
    // The axis holds the total and only the difference is applied, so a later pass can take back
    // part of an earlier one: going from 50 to 45 applies -5.
    const float change = impulse - std::exchange(axis.impulse, impulse);
    velocity += axis.direction * (change * inverseMass);
    angularVelocity += axis.turn * change;
}

}
