// What the shipped templates wire together, from the keys to the lamps, the mix and the dents.

#include <algorithm>
#include <complex>
#include <ranges>

#include "engine/audio/audio_listener.h"
#include "engine/audio/mixer.h"
#include "engine/input/input_devices.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "foundation/events/typed_channels.h"
#include "tests/vehicles/track_fixture.h"
#include "vehicles/addons/car_nitrous.h"
#include "vehicles/ai/car_ai_controller.h"
#include "vehicles/damage/advanced_vehicle_damage.h"
#include "vehicles/damage/vehicle_damage_visual.h"
#include "world/memory/memory_guard.h"

namespace Logic::Vehicle {
namespace {

// The tests start on a freshly loaded track with the shipped sedan record in place of the untuned
// one, and run once at each fixed step.
class EquipmentTest : public test::SteppedTrackTest {
protected:
    void SetUp() override {
        SteppedTrackTest::SetUp();
        // The base SetUp has to come first, because LoadTrack sets the `car` that this call writes
        // to.
        UseShippedTuning();
    }

    void SetKey(const std::string& key, bool isDown) {
        engine::Devices().FeedButton(engine::Devices().GetControl("<Keyboard>/" + key), isDown);
        // Two frames pass after each change, so a press and the release after it never share a
        // frame. A Tap therefore lasts four frames, which the nitrous test counts.
        RunFrames(2);
    }

    void Tap(const std::string& key) {
        SetKey(key, true);
        SetKey(key, false);
    }

    template <class T>
    static T& On(const std::string& path) {
        return *Find(path).GetComponent<T>();
    }

    // Only red is read, so a lamp in mid-fade counts as lit once its red passes 0.25.
    static bool IsLit(const std::string& lamp) { return On<engine::MeshRenderer>(lamp).ShownEmission().r > 0.25f; }

    /// The strongest note from 25 to 300 Hz in the next quarter of a second.
    int HeardHertz() {
        // What was captured up to now is thrown away, so that the analysis hears just the quarter
        // second that follows.
        engine::Use<engine::Mixer>().TakeCapture();
        RunSeconds(0.25);
        const std::vector<float> mix = engine::Use<engine::Mixer>().TakeCapture();
        const auto strength = [&](int hertz) {
            std::complex<float> sum;
            for (std::size_t i = 0; i < mix.size(); i += 16) {
                // Pi in place of 2 Pi fits two interleaved channels, where index i lies i / 2 /
                // CaptureRate seconds in. The stride of 16 is even, so it stays on one channel.
                sum += mix[i] * std::polar(1.0f, engine::Pi * hertz * i / engine::Mixer::CaptureRate);
            }
            return std::abs(sum);
        };
        // The last note tried is 299. In silence all strengths are 0 and the first of equals wins,
        // which gives 25.
        return std::ranges::max(std::views::iota(25, 300), {}, strength);
    }
};

TEST_P(EquipmentTest, ACrashAtSixtyLeavesAnInwardDentAndTheRepairRestoresEveryVertex) {
    auto& damage = First<Damage::AdvancedVehicleDamage>();
    // The parts are joined in a fixed order, so one index means the same vertex in all the
    // snapshots.
    const auto vertices = [&] {
        std::vector<Vector3> all;
        for (const auto& part : damage.vehicleParts) {
            std::ranges::copy(part.meshFilter->ShownMesh()->Vertices(), std::back_inserter(all));
        }
        return all;
    };
    const std::vector<Vector3> undamaged = vertices();

    AccelerateTo(60);
    car->SetThrottle(0);
    // The block is centred 6 ahead and is 2 thick, so its near face stands 5 ahead of the car's
    // origin.
    AddBlock(Pose().Position() + Vector3(0, 2, 6), {20, 4, 2});
    RunSeconds(0.3);
    EXPECT_GT(On<engine::ParticleSystem>("Sedan/Sparks").ParticleCount(), 0);
    EXPECT_TRUE(On<engine::AudioSource>("Sedan/Impact Audio Source").IsPlaying());
    EXPECT_LT(damage.GetOverallHealth(), 0.9f);

    const std::vector<Vector3> dented = vertices();
    float depth = 0;
    for (std::size_t i = 0; i < dented.size(); ++i) {
        // Behind z = 0 nothing may move at all. From 0 to 2 a vertex is not judged, and from 2 on
        // it may move back but never forward.
        if (undamaged[i].z < 0) {
            ASSERT_EQ(dented[i], undamaged[i]);
        }
        if (undamaged[i].z < 2) continue;
        ASSERT_LE(dented[i].z, undamaged[i].z);
        depth = std::max(depth, undamaged[i].z - dented[i].z);
    }
    EXPECT_GT(depth, 0.2f);
    EXPECT_LT(depth, 0.5f);

    Spawn<Global::MemoryGuard>();
    // The dent must outlive the low memory signal, and ResetMeshes must still know the undamaged
    // shape after it.
    world->lowMemory.Raise();
    RunFrames();
    EXPECT_TRUE(vertices() == dented);
    damage.ResetMeshes();
    EXPECT_TRUE(vertices() == undamaged);
    EXPECT_EQ(damage.GetOverallHealth(), 1);
}

TEST_P(EquipmentTest, TheEnginesPitchRisesWithItsSpeedInTheMix) {
    Find("Sedan/Camera").AddComponent<engine::AudioListener>();
    engine::Use<engine::Mixer>().OpenCapture();
    car->SetIsNeutral(true);
    for (const float rpm : {1000.0f, 2200.0f, 3400.0f, 4600.0f, 6400.0f}) {
        // In neutral the throttle share sets where the engine settles, so this asks for the wanted
        // speed as a share of the maximum.
        car->SetThrottle(rpm / Tuning().maxEngineRPM);
        RunSeconds(1.5);
        // 1000 rpm should sound at 44 Hz and 6400 rpm at 206 Hz, both well inside the range that
        // HeardHertz scans.
        EXPECT_NEAR(HeardHertz(), 14 + 0.03f * rpm, 3) << rpm;
    }
}

TEST_P(EquipmentTest, KeysAndPedalsWorkTheLampsAndTheGauge) {
    std::vector<int> gears;
    float rpm = 0, speed = 0;
    auto& assets = engine::Assets();
    assets.Load<Global::IntEventChannel>("vehicles/gauge#gear")->eventChannel.Add([&](int gear) {
        gears.push_back(gear);
    });
    assets.Load<Global::FloatEventChannel>("vehicles/gauge#rpm")->eventChannel.Add([&](float value) { rpm = value; });
    assets.Load<Global::FloatEventChannel>("vehicles/gauge#speed")->eventChannel.Add([&](float value) {
        speed = value;
    });

    for (const auto& [key, light] : {std::pair("f", "FrontLight"), {"h", "HeadLight"}, {"g", "FogLight"}}) {
        Tap(key);
        EXPECT_TRUE(Find(std::string("Sedan/Model/") + light).IsActive()) << key;
    }
    // The rows go on from one another: "t" must also end the left side that "e" started, and "r"
    // must bring both sides back.
    for (const auto& [key, left, right] : {std::tuple("e", true, false), {"t", false, true}, {"r", true, true}}) {
        Tap(key);
        RunSeconds(0.7);
        EXPECT_EQ(IsLit("Sedan/Model/IndicatorFL") && IsLit("Sedan/Model/IndicatorRL"), left) << key;
        EXPECT_EQ(IsLit("Sedan/Model/IndicatorFR") && IsLit("Sedan/Model/IndicatorRR"), right) << key;
    }

    AccelerateTo(30);
    // The shifts made while speeding up are dropped, so the list at the end holds just what the
    // held key causes.
    gears.clear();
    EXPECT_NEAR(speed, 30, 1);
    EXPECT_GT(rpm, 2000);
    car->SetThrottle(0);
    // One held key does two jobs. It brakes while the car rolls, seen after 0.4 s, and then
    // selects reverse, gear 0, and drives backwards.
    SetKey("s", true);
    RunSeconds(0.4);
    EXPECT_TRUE(IsLit("Sedan/Model/LampBrake") && IsLit("Sedan/Model/LampBack"));
    RunSeconds(2);
    EXPECT_TRUE(IsLit("Sedan/Model/LampReverse") && !IsLit("Sedan/Model/LampBrake"));
    EXPECT_THAT(gears, testing::ElementsAre(0));
}

TEST_P(EquipmentTest, TyresMarkSmokeAndSquealOnlyWhileTheySlip) {
    const auto& trail = On<engine::TrailRenderer>("Sedan/Tyres/RL");
    const auto& smoke = On<engine::ParticleSystem>("Sedan/Tyres/RL/Smoke");
    const auto& squeal = On<engine::AudioSource>("Sedan/Tyres");
    AccelerateTo(80);
    EXPECT_FALSE(trail.Emitting() || smoke.IsEmitting() || squeal.IsPlaying());

    car->SetThrottle(0);
    // The handbrake makes the rear tyres slip, which is why the front left trail must stay quiet.
    car->SetHandBrake(true);
    RunSeconds(0.6);
    EXPECT_TRUE(trail.Emitting() && smoke.IsEmitting() && squeal.IsPlaying());
    EXPECT_FALSE(On<engine::TrailRenderer>("Sedan/Tyres/FL").Emitting());

    car->SetHandBrake(false);
    RunSeconds(1.5);
    EXPECT_FALSE(trail.Emitting() || smoke.IsEmitting() || squeal.IsPlaying());
    // The points laid during the skid have to remain after the trail stops emitting.
    EXPECT_GT(trail.PointCount(), 10);
}

TEST_P(EquipmentTest, AFreshTankMustFillPastTwentyBeforeTheNitrousPushes) {
    test::Recorder<float> shares(First<Car::CarNitrous>().GetRemainingCapacity);
    // Take empties the recorder, so the last value is kept for calls with no new event. RunUntil
    // needs this, as it asks its condition once more after the loop.
    auto share = [&, last = 0.0f]() mutable {
        const std::vector<float> raised = shares.Take();
        return last = raised.empty() ? last : raised.back();
    };
    const auto& flame = On<engine::ParticleSystem>("Sedan/Controls/Exhaust/Left");
    // About a second after loading the tank holds some 1 + 8 = 9, so this press has to do nothing.
    Tap("shift");
    RunSeconds(0.5);
    EXPECT_FALSE(flame.IsEmitting());
    EXPECT_LT(Speed(), 0.05f);

    // The tank has filled from 1, by 8 a second, since the track was loaded a second before the test.
    const double filled = 1 + 4 * FrameSeconds + 0.5 + RunUntil([&] { return share() > 0.2f; }, 3);
    EXPECT_NEAR(filled, 2.4, 0.1);
    RunSeconds(1);
    Tap("shift");
    RunSeconds(0.3);
    EXPECT_TRUE(flame.IsEmitting());
    EXPECT_GT(Speed(), 1);
}

TEST_P(EquipmentTest, NothingStaysOnWhenTheDriverGetsOut) {
    const auto setDriven = [&](bool isDriven) {
        Find("Sedan/Controls").SetActive(isDriven);
        First<Car::CarController>().SetEnabled(isDriven);
        RunSeconds(2);
    };
    const auto& flame = On<engine::ParticleSystem>("Sedan/Controls/Exhaust/Left");
    RunSeconds(3);  // The nitrous tank fills past the 20 that it needs.
    Tap("shift");
    // This key and the next are never released, so the lamps and sounds must go out while both are
    // still held.
    SetKey("b", true);
    SetKey("space", true);
    RunSeconds(0.5);
    EXPECT_TRUE(flame.IsEmitting() && On<engine::AudioSource>("Sedan/Controls").IsPlaying());
    EXPECT_TRUE(IsLit("Sedan/Model/LampBrake"));

    setDriven(false);
    // This goes through all the sound sources in the world, not just those of the sedan.
    for (const auto& sound : engine::FindAll<engine::AudioSource>()) EXPECT_FALSE(sound->IsPlaying()) << sound->Name();
    EXPECT_FALSE(IsLit("Sedan/Model/LampBrake"));

    // The car is stopped first, so speed measured after the driver returns can't be left over from
    // the earlier push.
    body->SetVelocity({});
    setDriven(true);
    EXPECT_FALSE(flame.IsEmitting());
    EXPECT_LT(Speed(), 5);
}

TEST_P(EquipmentTest, AComputerCarHumsShowsItsBrakeAndDents) {
    for (const std::string model : {"taxi", "van", "hatchback"}) {
        SCOPED_TRACE(model);
        // Each model gets a new world, and LoadTrack points `car` and `body` at the new sedan.
        LoadTrack(GetParam());
        const auto original = engine::Assets().Load<engine::Template>("templates/vehicles/" + model);
        engine::SceneObject& other = engine::Instantiate(*original, {0, 0, 8}, {});
        // With its driver off, nothing overrides the full brake that is set on the next line.
        other.GetComponent<AI::CarAIController>()->SetEnabled(false);
        other.GetComponent<Car::ICarInput>()->SetBrake(1);
        // At 15 a second the sedan covers the 8 between the two origins in about 0.53 s, so the
        // hit falls within the second that follows.
        body->SetVelocity({0, 0, 15});
        RunSeconds(1);

        const auto& bumper = On<engine::MeshFilter>(other.Name() + "/Model/BumperRear");
        // The dent must show in the mesh that this car displays and differ from the shared one it
        // started with.
        EXPECT_TRUE(bumper.ShownMesh()->Vertices() != bumper.SharedMesh()->Vertices());
        EXPECT_TRUE(IsLit(other.Name() + "/Model/LampBrake"));
        EXPECT_TRUE(other.GetComponent<engine::AudioSource>()->IsPlaying());
    }
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, EquipmentTest, test::FixedSteps);

}
}
