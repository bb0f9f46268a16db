/*
 * Drives the untuned sedan on the test track through RealisticCarStrategy and checks gears,
 * limiter, clutch, brakes, wheel sides and bad records. The tests set the pedals on the strategy,
 * step the world, and read the result from the events, the wheel colliders and the rigid body.
 * CarController is the frame that runs the strategy, and turning it off and on resets the driving
 * state. Gear 0 is reverse and gear 1 the first forward gear.
 */
#include <limits>

#include "engine/core/type_builder.h"
#include "tests/vehicles/track_fixture.h"

namespace {

using namespace engine;
using Data::Vehicle::RealisticCarData;
using Logic::Vehicle::Car::CarController;
using Logic::Vehicle::Car::WheelSide;
using test::Recorder;
using testing::ElementsAre;
using testing::IsEmpty;

class RealisticCar : public test::TrackTest {
protected:
    void SetUp() override { LoadTrack(); }
};

TEST_F(RealisticCar, ThePedalsChooseTheDirectionAndTheGearsFollowTheSpeed) {
    Recorder<int> shifts(car->onGearShift);
    // From a standstill the brake pedal selects reverse and drives, so the velocity turns negative
    // along z.
    car->SetBrake(1);
    RunSeconds(3);
    EXPECT_THAT(shifts.Take(), ElementsAre(0));
    EXPECT_LT(body->Velocity().z, -3);

    car->SetBrake(0);
    car->SetThrottle(0.8f);
    RunSteps();
    // The car still rolls backwards, so the throttle pedal acts as the brake: 0.8 arrives as Brake
    // and Throttle stays 0.
    EXPECT_EQ(car->Throttle(), 0);
    EXPECT_EQ(car->Brake(), 0.8f);

    AccelerateTo(100);
    EXPECT_THAT(shifts.Take(), ElementsAre(1, 2, 3));
    car->SetThrottle(0);
    car->SetBrake(0.2f);
    // It stops at 3, before the brake that is still held could select reverse and add a 0 to the
    // shifts.
    RunUntil([&] { return Speed() < 3; });
    EXPECT_THAT(shifts.Take(), ElementsAre(2, 1));
}

TEST_F(RealisticCar, InNeutralItRevsIntoTheLimiterAndGoesNowhere) {
    Recorder<bool> cuts(car->cutoffStatus);
    car->SetIsNeutral(true);
    car->SetThrottle(1);
    RunUntil([&] { return car->CurrentEngineRPM() >= 6800; }, 3);
    EXPECT_THAT(cuts.Take(), ElementsAre(true));
    // The cut must last longer than 0.28 s and be over after four more steps of 0.02 s, at about
    // 0.36 s. Meanwhile the engine drops from 6800 to about 6220 rpm.
    RunSeconds(0.28);
    EXPECT_THAT(cuts.Take(), IsEmpty());
    EXPECT_NEAR(car->CurrentEngineRPM(), 6220, 50);
    RunSteps(4);
    EXPECT_THAT(cuts.Take(), ElementsAre(false));
    EXPECT_LT(Speed(), 0.05f);
}

TEST_F(RealisticCar, ManualGearsOpenTheClutchAndMustExist) {
    Tuning().manualShift = true;
    car->SetThrottle(1);
    car->SetManualGearShift(0);
    RunSeconds(0.45);
    // The shift is still under way after 0.45 s, so no torque reaches the wheel even at full
    // throttle.
    EXPECT_EQ(Wheel("FL").MotorTorque(), 0);
    RunSeconds(2);
    EXPECT_LT(body->Velocity().z, -2);

    // Neither gear exists. Each request logs one error and leaves the car in reverse.
    car->SetManualGearShift(6);
    car->SetManualGearShift(-1);
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_EQ(car->CurrentGear(), 0);

    First<CarController>().SetEnabled(false);
    First<CarController>().SetEnabled(true);
    EXPECT_EQ(car->CurrentGear(), 1);
    EXPECT_EQ(car->Throttle(), 0);
    EXPECT_EQ(Wheel("FL").MotorTorque(), 0);
}

TEST_F(RealisticCar, TheFrameRaisesItsEventsWithOrWithoutAStrategy) {
    CarController& frame = First<CarController>();
    std::string heard;
    frame.onActivateStrategy.AddListener([&] { heard += "activate "; });
    frame.onDeactivateStrategy.AddListener([&] { heard += "deactivate "; });
    frame.onExecuteStrategy.AddListener([&] { heard += "."; });

    // The same strategy again is deactivated and activated, without the frame's events.
    car->SetBrake(1);
    RunSteps();
    // One step with the brake held selects reverse. The return to gear 1 below then shows that the
    // strategy really was activated again.
    EXPECT_EQ(car->CurrentGear(), 0);
    frame.SetCurrentStrategy(car);
    EXPECT_EQ(car->CurrentGear(), 1);
    EXPECT_EQ(heard, ".");

    heard.clear();
    // With no strategy the frame still raises its events: two dots for two steps, the pair for off
    // and on, and a last dot. The pedal set on the car moves nothing.
    frame.SetCurrentStrategy({});
    car->SetThrottle(1);
    RunSteps(2);
    frame.SetEnabled(false);
    frame.SetEnabled(true);
    RunSteps();
    EXPECT_EQ(heard, "..deactivate activate .");
    EXPECT_EQ(Wheel("FL").MotorTorque(), 0);
    EXPECT_EQ(car->CurrentSpeed(), 0);
    frame.onDeactivateStrategy.RemoveAllListeners();  // The world is closed after `heard` is gone.
}

TEST_F(RealisticCar, TheHandbrakeReplacesTheRearShareOfTheFootBrake) {
    // With automatic shifting, a brake pressed at a standstill would select reverse rather than
    // brake the wheels.
    Tuning().manualShift = true;
    Recorder<float> forces(car->getBrakeForce);
    car->SetBrake(1);
    RunSteps();
    EXPECT_FLOAT_EQ(Wheel("RL").BrakeTorque(), 1200);
    car->SetHandBrake(true);
    RunSteps();
    EXPECT_FLOAT_EQ(Wheel("RL").BrakeTorque(), 1000);
    EXPECT_FLOAT_EQ(Wheel("FL").BrakeTorque(), 1800);
    // The foot brake gives 1800 in front and 1200 behind, 3000 together. The handbrake's 1000 is
    // raised separately and replaces the 1200, so a rear wheel gets 1000 and not 2200.
    EXPECT_THAT(forces.Take(), ElementsAre(3000, 3000, 1000));
}

TEST_F(RealisticCar, AbsFreesLockedWheelsButLeavesAHeldHandbrakeAlone) {
    AccelerateTo(80);
    car->SetThrottle(0);
    car->SetBrake(1);
    car->SetHandBrake(true);
    const auto countReleases = [&](const std::string& corner, double seconds) {
        int released = 0;
        for (const double end = Time().Now() + seconds; Time().Now() < end;) {
            RunSteps();
            // A release is a step in which the brake torque is exactly 0. Half a second holds
            // about 25 steps.
            released += Wheel(corner).BrakeTorque() == 0;
        }
        return released;
    };
    EXPECT_GT(countReleases("FL", 0.5), 5);
    // The foot brake is still down, yet the held handbrake must keep the rear wheel braked in all
    // the steps.
    EXPECT_EQ(countReleases("RL", 0.5), 0);
    car->SetHandBrake(false);
    EXPECT_GT(countReleases("RL", 0.5), 5);
    // The car must still be moving, or the releases could have been counted at a standstill.
    EXPECT_GT(Speed(), 10);
}

TEST_F(RealisticCar, WheelsAreSidedByTheCentreOfMass) {
    const CarController& frame = First<CarController>();
    const auto names = [&](WheelSide side) {
        std::string joined;
        // The first five letters, "Wheel", are cut off, so "WheelRL" becomes "RL".
        for (const auto& wheel : frame.GetCarTools()->GetWheels(frame, side)) joined += wheel->Name().substr(5) + " ";
        return joined;
    };
    EXPECT_EQ(names(WheelSide::All), "RL RR FL FR ");
    EXPECT_EQ(names(WheelSide::Rear), "RL RR ");
    EXPECT_EQ(names(WheelSide::Left), "RL FL ");
    EXPECT_EQ(names(static_cast<WheelSide>(9)), "");
    // This puts the centre level with the rear and the left wheels. A wheel exactly on the line
    // counts as front and as right, so both sides take in all four.
    body->SetCenterOfMass({-0.78f, 0, -1.3f});
    EXPECT_EQ(names(WheelSide::Front), names(WheelSide::All));
    EXPECT_EQ(names(WheelSide::Right), names(WheelSide::All));
}

TEST_F(RealisticCar, ItSurvivesAnyRecordAndDrivesOnceThatIsMended) {
    // Visits the float members that the type describes and passes each by reference, so a visitor
    // can read or overwrite it.
    const auto forEachNumber = [](Object& object, const auto& visit) {
        for (const MemberInfo& member : object.Type().members) {
            if (*member.type->id == typeid(float))
                visit(member.name, *static_cast<float*>(member.read(member, &object).Data()));
        }
    };
    const auto driveBrokenThenMended = [&](const std::function<void(RealisticCarData&)>& damage) {
        LoadTrack();
        RealisticCarData broken;
        damage(broken);
        // The working record is kept here, so it can be given back after the broken one.
        const Ref<RealisticCarData> sound = car->CarData();
        AccelerateTo(10);
        car->SetSteer(0.3f);
        car->SetCarData(broken);
        for (int i = 0; i < 10; ++i) {
            // Activating ten times while driving puts the broken record through the start-up path
            // as well as the steps.
            car->Activate();
            RunSeconds(0.1);
        }
        // Ten activations and a second of steps may log four errors at most, so a bad value can't
        // report itself at every step.
        EXPECT_LE(TakeErrors().size(), 4u);
        forEachNumber(*car, [](std::string_view name, float value) { EXPECT_TRUE(std::isfinite(value)) << name; });
        EXPECT_TRUE(IsFinite(body->Velocity()) && IsFinite(body->AngularVelocity()));

        car->SetCarData(sound);
        car->Activate();
        car->SetSteer(0);
        // The broken run may have left the car anywhere, so it goes back to the origin at rest
        // before it must prove that it drives.
        Pose().SetPositionAndRotation({}, Quaternion());
        body->SetVelocity({});
        body->SetAngularVelocity({});
        RunUntil([&] { return Speed() > 30 && Wheel("FL").IsGrounded(); });
    };

    RealisticCarData sample;
    forEachNumber(sample, [&](std::string_view field, float) {
        // For each float field this tries zero, a negative, a huge, an infinite and an undefined
        // value, with a new world for each.
        for (const float value : {0.0f, -1.0f, 1e30f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
            SCOPED_TRACE(fmt::format("{} = {}", field, value));
            driveBrokenThenMended([&](RealisticCarData& data) {
                forEachNumber(data, [&](std::string_view name, float& number) {
                    if (name == field) number = value;
                });
            });
        }
    });
    // Equal limits leave an engine speed range of 0, which any division by that range would meet.
    driveBrokenThenMended([](RealisticCarData& data) { data.maxEngineRPM = data.minEngineRPM; });
    driveBrokenThenMended([](RealisticCarData& data) { data.gears.clear(); });
    driveBrokenThenMended([](RealisticCarData& data) { data.centerOfMass.z = 5; });  // No wheel is a front wheel.
}

}
