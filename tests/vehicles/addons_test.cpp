/*
 * Drives the optional parts of a car, which are nitrous, engine sound layers, backfire and the
 * looping body squash, and reads the result from the body, particle system, audio source or
 * transform they act on. Each test loads a scene with just the components it needs, triggers them
 * directly and mostly lets simulated time pass before it looks. The expected values are worked out
 * from the tuning written in the test or from the data type's defaults.
 */
#include "tests/support/matchers.h"
#include "tests/support/world_test.h"
#include "vehicles/addons/car_back_fire.h"
#include "vehicles/addons/car_nitrous.h"
#include "vehicles/addons/car_nitrous_visuals.h"
#include "vehicles/addons/car_sound.h"
#include "vehicles/addons/meme_car_loop.h"
#include "vehicles/registration.h"

namespace Logic::Vehicle::Car {
namespace {

using engine::AudioSource;
using engine::ParticleSystem;

class AddonsTest : public test::WorldTest {
protected:
    AddonsTest() { RegisterVehicleTypes(); }

    /// A weightless car of 5000 kg, which the default nitrous speeds up by 1 m/s each second.
    void LoadNitrousCar() {
        // The pushing part and the visuals load the same data, so a change to this asset reaches
        // both. The car is turned by 90 degrees about y, which makes its forward direction +x, the
        // axis the tests read.
        WriteData("tank.json", R"({"type": "CarNitrousData"})");
        LoadObjects(R"([{"name": "Car", "rotation": [0, 90, 0], "components": [
            {"type": "Rigidbody", "mass": 5000, "useGravity": false}, {"type": "CarController", "carRigidbody": "."},
            {"type": "CarNitrous", "car": ".", "data": "tank",
             "GetRemainingCapacity": ["./Exhaust:CarNitrousVisuals.CurrentCapacity"]}],
            "children": [{"template": "templates/vehicles/sedan/exhaust",
                          "edit": {":CarNitrousVisuals": {"data": "tank"}}}]}])");
    }

    // Force and visuals are separate components with their own switch, so both must be toggled to
    // stay in step.
    static void PressNitrous() {
        First<CarNitrous>().Toggle();
        First<CarNitrousVisuals>().Toggle();
    }

    static engine::Vector3 Velocity() { return First<engine::Rigidbody>().Velocity(); }
};

TEST_F(AddonsTest, NitrousNeedsAChargeAndBurnsAFullTankInEightSeconds) {
    LoadNitrousCar();
    const auto sounds = engine::FindAll<AudioSource>();
    // A press after 2.2 s comes too early and is not remembered: 11 s later the car still stands.
    // By then the tank is full and the second press works.
    RunSeconds(2.2);
    PressNitrous();
    RunSeconds(11);
    EXPECT_EQ(Velocity(), engine::Vector3());
    EXPECT_FALSE(First<ParticleSystem>().IsPlaying());

    PressNitrous();
    // One sound plays at the start and the other takes over. At 7.8 s the flame still burns, and
    // at 11.8 s it is out. A push of 8 s at 1 m/s each second gives the 8 m/s.
    RunSeconds(0.5);
    EXPECT_TRUE(sounds[0]->IsPlaying());
    RunSeconds(7.3);
    EXPECT_TRUE(First<ParticleSystem>().IsEmitting());
    EXPECT_TRUE(!sounds[0]->IsPlaying() && sounds[1]->IsPlaying());
    RunSeconds(4);
    EXPECT_THAT(Velocity(), test::IsNear({8, 0, 0}, 0.05f));
    EXPECT_FALSE(First<ParticleSystem>().IsPlaying() || sounds[1]->IsPlaying());
}

TEST_F(AddonsTest, NitrousThatRechargesWhileActiveGoesOnPushingWithWhatItGains) {
    LoadNitrousCar();
    engine::Assets().Load<Data::Vehicle::CarNitrousData>("tank")->rechargeWhileActive = true;
    PressNitrous();
    RunSeconds(2.375 + 9);
    // About 4 s of push in all gives 4 m/s. A steady push would have given more than twice that,
    // so the tank gains more slowly than it burns.
    EXPECT_NEAR(Velocity().x, 4, 0.1);
}

TEST_F(AddonsTest, ASoundLayerPlaysOnlyInItsBand) {
    WriteData("band.json", R"({"type": "CarSoundData", "minRPM": 1000, "maxRPM": 3000, "minGear": 1, "maxGear": 2,
                               "minPitch": 1, "maxPitch": 2, "minVolume": 0.2, "maxVolume": 0.6})");
    LoadObjects(R"([{"name": "Car", "components": [{"type": "CarSound", "carSounds": [[".", "band"]]},
                                    {"type": "AudioSource", "clip": "sounds/engine_low.wav", "loop": true}]}])");
    auto& engineSound = First<CarSound>();
    const auto& layer = First<AudioSource>();
    const struct {
        float rpm;
        int gear;
        // 1500 rpm lies a quarter of the way from 1000 to 3000, so the pitch is 1 + 0.25 x 1 =
        // 1.25 and the volume 0.2 + 0.25 x 0.4 = 0.3. Both ends of the band belong to it. Outside
        // the band or its gears the volume is 0, while the pitch still follows the speed, held
        // between 1 and 2.
        float pitch, volume;
    } rows[] = {{1500, 1, 1.25f, 0.3f}, {1500, 0, 1.25f, 0}, {3000, 2, 2, 0.6f}, {3001, 2, 2, 0},
                {2000, 3, 1.5f, 0},     {999, 1, 1, 0},      {1000, 1, 1, 0.2f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(fmt::format("{} rpm in gear {}", row.rpm, row.gear));
        engineSound.SetRPM(row.rpm);
        engineSound.SetGear(row.gear);
        RunSeconds(2);
        EXPECT_FLOAT_EQ(layer.Pitch(), row.pitch);
        EXPECT_NEAR(layer.Volume(), row.volume, 0.001);
        EXPECT_EQ(layer.IsPlaying(), row.volume > 0);
    }
    // The last row leaves the layer playing at 0.2, so it is the disabling that silences it.
    engineSound.SetEnabled(false);
    EXPECT_FALSE(layer.IsPlaying());
}

TEST_F(AddonsTest, TheBackfireFiresOncePerHundredMoreThanItsChance) {
    // A chance of 50 fires in 51 of 100 cases, which is 5100 of 10000, and a chance of 0 still
    // fires in 1 of 100.
    const std::tuple<int, bool, int> rows[] = {{0, true, 100}, {50, true, 5100}, {99, true, 10000}, {99, false, 0}};
    for (const auto& [chance, active, expected] : rows) {
        LoadObjects(
            fmt::format(R"([{{"name": "Car", "components": [{{"type": "CarBackFire", "chance": {}, "sound": "."}},
                                                     {{"type": "AudioSource", "clip": "sounds/backfire.wav"}}]}}])",
                        chance));
        int bangs = 0;
        for (int i = 0; i < 10000; ++i) {
            First<CarBackFire>().Trigger(active);
            bangs += First<AudioSource>().IsPlaying();
            // Stopped each time, so that a sound still playing is not counted for the next
            // trigger.
            First<AudioSource>().Stop();
        }
        // Three standard deviations of a binomial count are allowed: about 30 for 100 expected and
        // 150 for 5100. For 0 and 10000 the margin is 0, so these must match exactly.
        EXPECT_NEAR(bangs, expected, 3 * std::sqrt(expected * (1 - expected / 10000.0))) << chance;
    }
}

TEST_F(AddonsTest, TheMemeLoopSquashesTheBodyWithItsWheelsAndRestoresThem) {
    LoadObjects(R"([{"name": "Car", "components": [
        {"type": "MemeCarLoop", "carGraphics": "./Body", "wheels": [null, "./Wheel"]}],
        "children": [{"name": "Body", "scale": 2}, {"name": "Wheel", "position": [1, 1, 1]}]}])");
    const engine::Transform& body = Find("Car/Body").GetTransform();
    const engine::Transform& wheel = Find("Car/Wheel").GetTransform();
    // Time already spent is taken off, so the check falls at the moment t when 5t is 1.5 pi. The
    // body is then scaled by 1.2, 1.2 and 0.5, and the wheel moves by the same factors in x and z
    // but keeps its height. The null wheel is skipped.
    RunSeconds(1.5 * engine::Pi / 5 - engine::Time().Now());
    EXPECT_THAT(body.LocalScale(), test::IsNear({2.4f, 2.4f, 1}));
    EXPECT_THAT(wheel.LocalPosition(), test::IsNear({1.2f, 1, 0.5f}));

    First<MemeCarLoop>().Toggle();
    RunFrames();
    EXPECT_EQ(body.LocalScale(), engine::Vector3(2));
    EXPECT_EQ(wheel.LocalPosition(), engine::Vector3(1));
}

}
}
