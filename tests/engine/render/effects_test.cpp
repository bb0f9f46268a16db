/*
 * Loads one effect component from JSON into a test world, lets frames of 1/60 s pass and checks
 * what the component then holds: its particle count, its stop notices or the triangles it hands
 * out. Nothing is rendered here, so the geometry is judged from those triangles alone.
 */
#include "engine/render/particle_system.h"
#include "engine/render/registration.h"
#include "engine/render/trail_renderer.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

struct StopCounter final : Component, ParticleStopListener {
    void OnParticlesStopped() override { ++stops; }

    int stops = 0;
};

class EffectsTest : public test::WorldTest {
protected:
    EffectsTest() { RegisterRenderTypes(); }

    template <class T>
    T& Load(std::string_view component) {
        LoadObjects(fmt::format(R"([{{"name": "Effect", "components": [{}]}}])", component));
        return First<T>();
    }
};

TEST_F(EffectsTest, ABurstKeepsToItsLimitAndNotifiesOnceItsLastParticleIsGone) {
    auto& particles = Load<ParticleSystem>(
        R"({"type": "ParticleSystem", "loop": false, "duration": 0.1, "burst": 50, "rate": 0, "lifetime": [0.5, 1]})");
    const auto& counter = particles.Owner().AddComponent<StopCounter>();
    particles.SetMaxParticles(20);
    particles.SetNotifiesOnStop(true);
    // The second round shows that a system that has run out can play and notify again. At 0.4 s
    // even the shortest life, 0.5 s, still lasts; at 1.4 s the longest is over.
    for (const int round : {1, 2}) {
        particles.Play();
        RunSeconds(0.4);
        EXPECT_EQ(particles.ParticleCount(), 20);
        EXPECT_EQ(counter.stops, round - 1);
        RunSeconds(1);
        EXPECT_FALSE(particles.IsPlaying());
        EXPECT_EQ(counter.stops, round);
    }
}

TEST_F(EffectsTest, ALoopEmitsAtItsRateHoweverOftenItIsToldToPlay) {
    auto& particles = Load<ParticleSystem>(R"({"type": "ParticleSystem", "burst": 5, "rate": 20, "lifetime": [9, 9]})");
    for (int frame = 0; frame < 120; ++frame) {
        particles.Play();
        RunFrames();
    }
    particles.Stop();
    RunSeconds(1);
    // 120 frames are 2 s, so one burst of 5 and 2 * 20 from the rate. If Play started a running
    // system afresh, each frame would add a burst.
    EXPECT_NEAR(particles.ParticleCount(), 45, 1);
    particles.Owner().SetActive(false);
    EXPECT_EQ(particles.ParticleCount(), 0);
}

TEST_F(EffectsTest, ParticlesFlyAlongTheObjectWithTheMultipliers) {
    auto& particles = Load<ParticleSystem>(
        R"({"type": "ParticleSystem", "burst": 1, "rate": 0, "spread": 0, "lifetime": [9, 9], "startSize": [1, 1]})");
    particles.GetTransform().SetEulerAngles({0, 90, 0});
    particles.SetStartSpeedMultiplier(3);
    particles.SetStartSizeMultiplier(0.5f);
    particles.Play();
    RunFrames(61);
    std::vector<EffectVertex> triangles;
    particles.AddTriangles(triangles, WorldRight, WorldUp);
    // The first of the 61 frames only emits. 60 more at 3 m/s reach x = 3, and half the size of
    // 0.5 taken off gives the corner at 2.75.
    EXPECT_LT(glm::distance(triangles.at(0).position, Vector3(2.75f, -0.25f, 0)), 1e-3f);
}

TEST_F(EffectsTest, ATrailCoversOnlyTheWayOnWhichItEmittedAndFadesAway) {
    auto& trail = Load<TrailRenderer>(R"({"type": "TrailRenderer", "width": 0.5, "lifetime": 5})");
    Transform& wheel = trail.GetTransform();
    const auto roll = [&](bool emitting) {
        trail.SetEmitting(emitting);
        for (int frame = 0; frame < 41; ++frame) {
            wheel.SetPosition(wheel.Position() + Vector3(0.1f, 0, 0));
            RunFrames();
        }
    };
    const auto area = [&] {
        std::vector<EffectVertex> triangles;
        trail.AddTriangles(triangles);
        float sum = 0;
        for (std::size_t i = 0; i < triangles.size(); i += 3) {
            const Vector3 first = triangles[i].position;
            sum += std::abs(glm::cross(triangles[i + 1].position - first, triangles[i + 2].position - first).y) / 2;
        }
        return sum;
    };

    roll(true);
    roll(false);
    roll(true);
    wheel.SetPosition({0, 0, 100});
    roll(true);
    // Each roll takes 41 steps of 0.1 m, but its first frame only sets the starting point, which
    // leaves 4 m. The jump to z = 100 must begin a new strip, not stretch the old one.
    EXPECT_NEAR(area(), 3 * 4 * 0.5f, 1e-2f);
    trail.SetEmitting(false);
    RunSeconds(5.1);
    EXPECT_EQ(area(), 0);
}

}
}
