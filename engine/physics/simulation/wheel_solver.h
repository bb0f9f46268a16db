#pragma once

#include <vector>

#include "engine/physics/simulation/collision_space.h"
#include "engine/physics/wheel_collider.h"

namespace engine::physics {

/// Works out what a body's wheels do to it in one step. Springs, tyres and brakes are bounded impulses, each solved
/// for the velocity at the end of the step and iterated over all wheels; forces taken from the last step's slip would
/// chatter, because a wheel is so much lighter than its car.
class WheelSolver {
public:
    void Carry(Body& body, const CollisionSpace& space, float dt);

private:
    /// A direction in which a wheel pushes the body at its contact point.
    struct Axis {
        Vector3 direction;
        Vector3 lever;    ///< The angular impulse per unit of impulse.
        Vector3 turn;     ///< The change of angular velocity per unit of impulse.
        float yield = 0;  ///< The change of speed along the axis per unit of impulse.
        float groundSpeed = 0;
        float impulse = 0;  ///< So far in this step.
    };

    /// A wheel during the step. Lengths are in metres.
    struct Wheel {
        WheelCollider* collider;
        Quaternion rotation;
        Vector3 mount;
        Vector3 up;
        float scale, radius, travel;
        float inertia;
        float freeSpin;  ///< What the motor alone would bring it to.
        float brakeImpulse;

        const Fixture* ground = nullptr;
        Vector3 point;
        float length = 0;  ///< Of the suspension; negative when it has bottomed out.
        Axis normal, forward, sideways;
        float springImpulse = 0, damping = 0, suspensionLimit = 0;
        float roadSpeed = 0;
        float forwardGrip = 0, sidewaysGrip = 0;  ///< The most impulse per unit of load impulse.
        float spin = 0;
    };

    void Mount(WheelCollider& collider);
    void FindGround(const Body& body, const CollisionSpace& space);
    void Prepare(Wheel& wheel, const Body& body);
    Axis MakeAxis(const Wheel& wheel, const Body& body, Vector3 direction, float lastForce);
    void SolveSuspension(Wheel& wheel);
    void SolveTyre(Wheel& wheel);
    void Finish(const Wheel& wheel, const Body& body) const;

    float Speed(const Axis& axis) const;
    /// As it would be without the axis's own impulse.
    float UnopposedSpeed(const Axis& axis) const { return Speed(axis) - axis.impulse * axis.yield; }
    void SetImpulse(Axis& axis, float impulse);

    std::vector<Wheel> wheels;
    float step = 0;
    float inverseMass = 0;
    Vector3 velocity;
    Vector3 angularVelocity;
};

}
