// How the car behaves on the road: the strategy, the wheels and the body together.

#include "engine/assets/template.h"
#include "tests/vehicles/track_fixture.h"

namespace {

using namespace engine;
using testing::AllOf;
using testing::Gt;
using testing::Lt;

using RoadTest = test::TrackTest;
using Driving = test::SteppedTrackTest;
// Runs each of these tests once for every step length in the list, so the behaviour must not
// depend on one step.
INSTANTIATE_TEST_SUITE_P(AtEachStep, Driving, test::FixedSteps);

TEST_F(RoadTest, TheUntunedCarKeepsItsFiguresWhateverTheStep) {
    // Loads a fresh track with the given step and returns four figures: sprint time, top speed,
    // braking distance and reverse speed. The ranges inside hold for both steps, and the ratios
    // below compare the two runs figure by figure.
    const auto measure = [&](float step) {
        LoadTrack(step);
        EXPECT_LT(Speed(), 0.05f);

        const double sprint = AccelerateTo(100);
        EXPECT_THAT(sprint, AllOf(Gt(9), Lt(15)));
        // Fills the run up to one minute, so the top speed is read at the same moment whatever the
        // sprint took.
        RunSeconds(60 - sprint);
        const float topSpeed = Speed();
        EXPECT_THAT(topSpeed, AllOf(Gt(145), Lt(165)));

        car->SetThrottle(0);
        RunUntil([&] { return Speed() <= 100; });
        const Vector3 start = Pose().Position();
        car->SetBrake(1);
        // The brake stays pressed after the car has stopped and then drives it backwards, so the
        // change to gear 0 marks the end of the braking distance.
        RunUntil([&] { return car->CurrentGear() == 0; });
        const Vector3 braking = Pose().Position() - start;
        EXPECT_LT(braking.z, 55);
        EXPECT_NEAR(braking.x, 0, 0.1f);

        RunSeconds(8);
        const float reverseSpeed = -body->Velocity().z * 3.6f;
        EXPECT_GT(reverseSpeed, 40);
        return Vector4(sprint, topSpeed, braking.z, reverseSpeed);
    };
    const Vector4 ratios = measure(0.01f) / measure(0.02f);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(ratios[i], 1, 0.13f) << i;
}

TEST_P(Driving, FullLockAtSpeedTurnsRightAndDoesNotRollTheCar) {
    for (const bool isShipped : {false, true}) {
        for (const float scale : {0.3f, 1.0f, 3.0f}) {
            SCOPED_TRACE(fmt::format("shipped {}, scale {}", isShipped, scale));
            // Loaded anew for each case, so neither the scale nor the turn of the last one carries
            // over.
            LoadTrack(GetParam());
            if (isShipped) UseShippedTuning();
            Pose().SetLocalScale(Vector3(scale));
            RunSeconds(3);
            EXPECT_LT(Speed(), 0.05f);
            // The height at rest must scale with the car, or it would hover or sink at 0.3 and 3.
            EXPECT_NEAR(Wheel("FL").HubPosition().y, Tuning().wheelRadius * scale, 0.01f);

            AccelerateTo(80);
            car->SetSteer(1);
            for (int i = 0; i < 20; ++i) {
                RunSeconds(0.25);
                EXPECT_GT(body->AngularVelocity().y, 0.05f);
                // An upright part of 0.98 allows a lean of about 11 degrees, checked every quarter
                // second for 5 s.
                EXPECT_GT(Pose().Up().y, 0.98f);
            }
        }
    }
}

TEST_P(Driving, TheShippedCarIsQuickAndComesOutOfAHandbrakeSlide) {
    UseShippedTuning();
    EXPECT_LT(AccelerateTo(100), 6);
    // The angle between where the nose points and where the car is going, so 0 means no slide.
    const auto driftAngle = [&] { return AngleBetween(Pose().Forward(), body->Velocity()); };
    car->SetSteer(1);
    RunSeconds(1.5);
    EXPECT_LT(driftAngle(), 8);

    car->SetHandBrake(true);
    RunUntil([&] { return driftAngle() > 20; }, 1.5);
    car->SetHandBrake(false);
    car->SetSteer(0);
    RunSeconds(2.5);
    EXPECT_LT(driftAngle(), 2);
    EXPECT_GT(Speed(), 60);
}

TEST_P(Driving, TheHandbrakeHoldsOnASlope) {
    const Transform& slope = AddBlock({0, 20, 0}, {60, 1, 60}, {15, 0, 0});
    car->SetHandBrake(true);
    for (const float heading : {0.0f, 90.0f, 180.0f}) {
        // Half a unit above the centre in the block's own space is its top face, since the block
        // is scaled. The headings set the car along, across and against the slope.
        Pose().SetPositionAndRotation(slope.PointToWorld({0, 0.5f, 0}), slope.Rotation() * FromEuler({0, heading, 0}));
        RunSeconds(2);
        const Vector3 parked = Pose().Position();
        RunSeconds(10);
        EXPECT_LT(glm::distance(Pose().Position(), parked), 0.01f) << heading;
    }

    // Shows that it was the handbrake that held: on 15 degrees a free car gains about 18 km/h in 2
    // s.
    car->SetHandBrake(false);
    RunSeconds(2);
    EXPECT_GT(Speed(), 10);
}

TEST_P(Driving, ItClimbsAKerbAndLandsAJump) {
    // The block is 0.15 high and centred at half that, so it rests on the ground and its top is
    // the kerb height added to the wheel radius below.
    AddBlock({0, 0.075f, 12}, {20, 0.15f, 20});
    car->SetThrottle(1);
    RunUntil([&] { return Pose().Position().z > 15; }, 6);
    EXPECT_NEAR(Wheel("RL").HubPosition().y, 0.15f + Tuning().wheelRadius, 0.01f);

    AddBlock({0, 0, 200}, {10, 0.2f, 24}, {-14, 0, 0});
    // The ramp is 24 m long, tilted by 14 degrees and centred on the ground, so its upper edge is
    // about 3 m high. Above that the car has reached the edge, and 0.3 s later it must be in the
    // air.
    RunUntil([&] { return Pose().Position().y > 3; }, 20);
    RunSeconds(0.3);
    EXPECT_FALSE(Wheel("RL").IsGrounded());
    RunSeconds(4);
    EXPECT_GT(Pose().Up().y, 0.99f);
    EXPECT_TRUE(Wheel("FR").IsGrounded());
    EXPECT_GT(body->Velocity().z * 3.6f, 60);
}

TEST_P(Driving, ScrapingARampOfTrianglesDoesNotStopIt) {
    Instantiate(*Assets().Load<Template>("templates/city/playthings/walkable_slope"), {0, 0, 25}, {});
    for (int speed = 15; speed < 45; speed += 2) {
        // Position, velocity and spin are all put back, so a bad ride at one speed cannot spoil
        // the next.
        Pose().SetPositionAndRotation({}, Quaternion());
        body->SetVelocity({0, 0, speed});
        body->SetAngularVelocity({});
        RunUntil([&] { return Pose().Position().y > 2; }, 3);
        // Climbing 2 m costs a car at 15 m/s only about 1.4 m/s, so a loss of 40 percent means it
        // caught on an edge.
        EXPECT_GT(glm::length(body->Velocity()), 0.6f * speed);
    }
}

TEST_P(Driving, AThinWallStopsItAtTopSpeed) {
    for (const float scale : {0.3f, 1.0f}) {
        LoadTrack(GetParam());
        Pose().SetLocalScale(Vector3(scale));
        AddBlock({0, 5, 20}, {200, 10, 0.1f});
        // At 55.6 m/s the car covers 0.56 m in a step of 0.01 s, more than five times the
        // thickness of the wall, so it could pass through between two steps.
        body->SetVelocity({0, 0, 200 / 3.6f});
        car->SetThrottle(1);
        RunSeconds(4);
        EXPECT_THAT(Pose().Position().z, AllOf(Gt(15), Lt(20)));
        EXPECT_GT(Pose().Up().y, 0.9f);
    }
}

TEST_P(Driving, WheelsPushWhatTheyStandOn) {
    // The raft has no gravity and hangs free, so whatever the wheels do to it shows in its
    // velocity. Its top is at 3 + 0.25, where the car is placed.
    auto& raft = AddBlock({0, 3, 0}, {10, 0.5f, 40}).Owner().AddComponent<Rigidbody>();
    raft.SetMass(1e6f);
    raft.SetUseGravity(false);
    Pose().SetPosition({0, 3.25f, 0});
    car->SetThrottle(1);
    RunSeconds(2);
    EXPECT_GT(Speed(), 10);
    const float carMomentum = body->Velocity().z * body->Mass();
    // Forward push on the car must come back on the raft, so the two momenta cancel within a
    // tenth. The car's weight also presses the raft down.
    EXPECT_NEAR(raft.Velocity().z * raft.Mass(), -carMomentum, 0.1f * carMomentum);
    EXPECT_LT(raft.Velocity().y, 0);
}

TEST_P(Driving, VisibleWheelsFollowAndSlipHasItsSigns) {
    car->SetThrottle(1);
    car->SetSteer(1);
    RunSeconds(1);
    // Slip is negative when a driven wheel turns faster than the road passes, and 1 when it is
    // locked.
    EXPECT_LT(Wheel("FL").ForwardSlip(), -0.1f);
    const Transform& shown = Find("Sedan/Model/WheelFL").GetTransform();
    EXPECT_NEAR(shown.Position().y, Tuning().wheelRadius, 0.02f);
    EXPECT_NEAR(AngleBetween(shown.Right(), Pose().Right()), Wheel("FL").SteerAngle(), 0.1f);
    // Steering to the right turns the wheel's right axis towards the rear, which tells the side
    // apart where the angle alone cannot.
    EXPECT_LT(glm::dot(shown.Right(), Pose().Forward()), 0);

    car->SetSteer(0);
    AccelerateTo(50);
    // With the controller off the car rolls on without its commands, and the brake torque is then
    // set by hand on one wheel.
    First<Logic::Vehicle::Car::CarController>().SetEnabled(false);
    RunSeconds(1);
    EXPECT_GT(Speed(), 45);
    Wheel("RL").SetBrakeTorque(5000);
    RunSteps(3);
    EXPECT_EQ(Wheel("RL").Rpm(), 0);
    EXPECT_NEAR(Wheel("RL").ForwardSlip(), 1, 0.01f);
}

}
