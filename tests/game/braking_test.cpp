// The shipped car's brakes on the city's streets, driven by the keys.

#include <limits>
#include <optional>

#include "engine/physics/wheel_collider.h"
#include "tests/game/city_test.h"
#include "vehicles/car/realistic_car_strategy.h"
#include "world/spawning/object_spawner.h"

namespace {

using Logic::Vehicle::Car::RealisticCarStrategy;

/// The parameter is the fixed step.
class BrakingTest : public test::CityTest, public testing::WithParamInterface<float> {
protected:
    /// Gets in and drives south on the street along x = 70, on the lane where no traffic comes, up to that speed.
    RealisticCarStrategy& DriveSouthAt(float speed) {
        LoadCity();
        engine::Time().SetFixedStep(GetParam());
        First<Logic::ObjectSpawning::ObjectSpawner>().SetEnabled(false);
        Find("Player").GetTransform().SetPosition(Find("Sedan/Door").GetTransform().Position());
        RunSeconds(0.2);
        Hold("x", 0.1);
        Find("Sedan").GetTransform().SetPositionAndRotation({67.75f, 0.2f, 60}, engine::FromEuler({0, 180, 0}));
        RunSeconds(1);

        auto& car = First<RealisticCarStrategy>();
        SetKey("w", true);
        while (car.CurrentSpeed() < speed && engine::Time().Now() < 20) RunFrames();
        SetKey("w", false);
        EXPECT_GE(car.CurrentSpeed(), speed);
        return car;
    }

    struct Stop {
        float metres = 0;
        /// How fast the treads turned over the stop, as a share of the road speed: 0 locked, 1 rolling.
        float rolling = 0;
    };

    /// Stops from 90 km/h with the foot brake, on tyres of that friction stiffness or the shipped one, with ABS or
    /// without.
    Stop StopFromNinety(std::optional<float> friction, bool withAbs) {
        Restart();
        auto& tuning = *engine::Assets().Load<Data::Vehicle::RealisticCarData>("vehicles/car#sedan");
        if (friction) tuning.forwardFrictionStiffness = tuning.sidewaysFrictionStiffness = *friction;
        // A slip that no tyre reaches.
        if (!withAbs) tuning.absThreshold = std::numeric_limits<float>::infinity();
        RealisticCarStrategy& car = DriveSouthAt(90);
        const engine::Vector3 start = Find("Sedan").GetTransform().Position();
        SetKey("s", true);
        float rolling = 0;
        int samples = 0;
        while (car.CurrentGear() != 0 && engine::Time().Now() < 40) {
            RunSteps();
            // Slip is taken against a floor of a few m/s, so that ABS cannot see a lock in the last metres.
            if (car.CurrentSpeed() < 20) continue;
            for (const char* corner : {"FL", "FR", "RL", "RR"}) {
                const engine::WheelCollider& wheel = Wheel(corner);
                rolling += wheel.Rpm() * engine::Pi / 30 * wheel.Radius() / (car.CurrentSpeed() / 3.6f);
                ++samples;
            }
        }
        SetKey("s", false);
        const engine::Vector3 travel = Find("Sedan").GetTransform().Position() - start;
        EXPECT_NEAR(travel.x, 0, 0.1f);
        return {-travel.z, rolling / static_cast<float>(std::max(samples, 1))};
    }

    static void SetKey(const std::string& key, bool isDown) {
        engine::Devices().FeedButton(engine::Devices().GetControl("<Keyboard>/" + key), isDown);
    }

    static engine::WheelCollider& Wheel(const std::string& corner) {
        return At<engine::WheelCollider>("Sedan/Wheel" + corner);
    }
};
INSTANTIATE_TEST_SUITE_P(AtEachStep, BrakingTest, testing::Values(0.01f, 0.02f));

TEST_P(BrakingTest, AbsLeavesADryStopAsItIsAndShortensASlipperyOneWithTheWheelsTurning) {
    const Stop dryWithout = StopFromNinety(std::nullopt, false);
    const Stop dry = StopFromNinety(std::nullopt, true);
    // The stops that the vehicles page gives, 26 m dry and 42 to 44 m slippery with ABS, with a margin.
    EXPECT_LT(dry.metres, 27.5f);
    EXPECT_LE(dry.metres, dryWithout.metres + 0.3f) << dryWithout.metres << " m without ABS";

    const Stop slipperyWithout = StopFromNinety(0.8f, false);
    const Stop slippery = StopFromNinety(0.8f, true);
    EXPECT_LT(slipperyWithout.rolling, 0.3f) << "The wheels should lock without ABS.";
    EXPECT_GT(slippery.rolling, 0.6f);
    EXPECT_LT(slippery.metres, 46);
    EXPECT_LE(slippery.metres, slipperyWithout.metres * 0.75f) << slipperyWithout.metres << " m without ABS";
}

TEST_P(BrakingTest, TheHandbrakeAtSpeedHoldsTheRearWheelsForAsLongAsItIsHeld) {
    RealisticCarStrategy& car = DriveSouthAt(90);
    SetKey("space", true);
    RunFrames();
    const float torque = car.CarData()->handBrakeTorque;
    const double start = engine::Time().Now();
    while (engine::Time().Now() < start + 1.5) {
        RunSteps();
        ASSERT_EQ(Wheel("RL").BrakeTorque(), torque) << car.CurrentSpeed() << " km/h";
        ASSERT_EQ(Wheel("RR").BrakeTorque(), torque) << car.CurrentSpeed() << " km/h";
        // It takes a few hundredths of a second to stop the wheel.
        if (engine::Time().Now() > start + 0.1) {
            ASSERT_EQ(Wheel("RL").Rpm(), 0) << car.CurrentSpeed() << " km/h";
        }
    }
    EXPECT_GT(car.CurrentSpeed(), 30);
    SetKey("space", false);
    RunFrames(2);
    EXPECT_EQ(Wheel("RL").BrakeTorque(), 0);
}

}
