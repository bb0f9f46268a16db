/*
 * Runs small physics scenes and compares where bodies end up, and how fast, with figures worked
 * out by hand. A test places colliders and bodies, sets velocities, forces or bad values, and then
 * steps the world, since what it reads back is what the steps leave. The expected values rest on a
 * step of 0.02 s, gravity of 9.81 and crates that are unit cubes. A changed default for mass, size
 * or friction would therefore show up here as a wrong number.
 */
#include <limits>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "tests/engine/physics/physics_fixture.h"

namespace {

using namespace engine;
using test::IsNear;
using Bodies = test::PhysicsTest;

TEST_F(Bodies, ForcesOfEachModeActInTheComingStep) {
    // The change in speed that each mode should give a mass of 4: Force is spread over the step
    // and divided by the mass, 10 * 0.02 / 4 = 0.05, while Impulse is only divided, giving 2.5.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 10 * Step / 4},
                                                 {ForceMode::Acceleration, 10 * Step},
                                                 {ForceMode::Impulse, 10.0f / 4},
                                                 {ForceMode::VelocityChange, 10}};
    Rigidbody& body = AddCrate({});
    body.SetMass(4);
    body.SetUseGravity(false);
    body.SetLinearDamping(5);
    for (const auto& [mode, change] : cases) {
        body.SetVelocity({});
        body.AddForce({10, 0, 0}, mode);
        EXPECT_EQ(body.Velocity(), Vector3());
        RunSteps();
        // Damping of 5 leaves 1 - 5 * 0.02 = 0.9 of the speed after a step, the newly added part
        // included. The next step gives 0.81 only if the force was used up in the first.
        EXPECT_FLOAT_EQ(body.Velocity().x, change * 0.9f);
        RunSteps();
        EXPECT_FLOAT_EQ(body.Velocity().x, change * 0.81f);
    }
}

TEST_F(Bodies, APushBesideTheCentreOfMassTurnsTheBodyUnlessItIsFrozen) {
    Rigidbody& body = AddCrate({3, 0, 0});
    body.SetUseGravity(false);
    body.SetAngularDamping(0);
    body.SetCenterOfMass({0, 0, -1});
    RunSteps();
    EXPECT_EQ(body.GetTransform().Position(), Vector3(3, 0, 0));

    body.AddForceAtPosition({1, 0, 0}, {3, 0, 0});
    RunSteps();
    // The push acts 1 m in front of the centre of mass, which is a torque of 1 about y. A unit
    // cube of mass 1 has an inertia of 1/6, hence 6 * Step. Moving the centre of mass leaves that
    // inertia as it was.
    EXPECT_THAT(body.AngularVelocity(), IsNear(Vector3(0, 6 * Step, 0), 1e-5f));
    EXPECT_GT(body.GetTransform().Forward().x, 0);

    body.SetFreezeRotation(true);
    body.AddTorque({0, 5, 0}, ForceMode::VelocityChange);
    RunSteps();
    // Freezing has to ignore the new torque and also clear the spin of 0.12 left from the step
    // before.
    EXPECT_EQ(body.AngularVelocity(), Vector3());
}

TEST_F(Bodies, ChildCollidersCarryTheBodyAtAnyScale) {
    AddGround();
    Rigidbody& body = Spawn<Rigidbody>();
    SceneObject& foot = CreateObject("Foot", body.Owner());
    foot.GetTransform().SetLocalPosition({0, -2, 0});
    foot.AddComponent<BoxCollider>();
    for (const float scale : {1.0f, 3.0f, 0.3f}) {
        body.GetTransform().SetLocalScale(Vector3(scale));
        body.GetTransform().SetPosition({0, 3 * scale, 0});
        RunSeconds(2);
        // The foot's underside is 2.5 below the body in local units, so at scale 3 the body drops
        // from 9 and rests at 7.5. The centre of mass is in local units and stays at -2.
        EXPECT_NEAR(body.GetTransform().Position().y, 2.5f * scale, 0.01f);
        EXPECT_THAT(body.CenterOfMass(), IsNear(Vector3(0, -2, 0), 1e-4f));
    }
}

TEST_F(Bodies, AStackSleepsUntilItsSupportGoes) {
    BoxCollider& ground = AddGround();
    AddCrate({0, 0.5f, 0});
    Rigidbody& top = AddCrate({0.1f, 1.5f, 0});
    RunSeconds(3);
    EXPECT_TRUE(top.IsSleeping());
    EXPECT_THAT(top.GetTransform().Position(), IsNear(Vector3(0.1f, 1.5f, 0), 0.02f));

    // Only the lower crate stands on the ground, so its waking has to reach the sleeping one
    // above. A second of free fall is about 4.9 m, which takes the top from 1.5 to below -3.
    ground.SetEnabled(false);
    RunSeconds(1);
    EXPECT_LT(top.GetTransform().Position().y, -3);
}

TEST_F(Bodies, MaterialsAndLayersDecideWhatAContactDoes) {
    WriteData("physics.json", R"({"type": "PhysicsSettings", "ignoredLayers": [[["Prop"], ["Ground"]]]})");
    LoadObjects(R"([
        {"name": "Ground", "layer": "Ground", "components": [{"type": "BoxCollider", "size": [200, 1, 200]}]},
        {"name": "Rough", "position": [0, 1, 0], "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
        {"name": "Slick", "position": [0, 1, 5],
         "components": [{"type": "BoxCollider", "friction": 0}, {"type": "Rigidbody"}]},
        {"name": "Ball", "position": [0, 6, 10],
         "components": [{"type": "SphereCollider", "bounciness": 0.8}, {"type": "Rigidbody"}]},
        {"name": "Ghost", "layer": "Prop", "position": [0, 1, 15],
         "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]}])");
    for (const char* name : {"Rough", "Slick"}) Find(name).GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
    RunSeconds(1.8);

    // Friction of 0.6 stops 5 m/s within 25 / 11.77 = 2.12 m. The slick box loses nothing and
    // covers 5 * 1.8 = 9 m. The ball falls 5 m, keeps 0.8 of its speed and so rises 0.64 * 5 = 3.2
    // m, and 1.8 s is near the top of that bounce.
    EXPECT_NEAR(Find("Rough").GetTransform().Position().x, 5 * 5 / (2 * 0.6f * 9.81f), 0.15f);
    EXPECT_NEAR(Find("Slick").GetTransform().Position().x, 9, 0.15f);
    EXPECT_GT(Find("Ball").GetTransform().Position().y, 3);
    EXPECT_LT(Find("Ghost").GetTransform().Position().y, -10);
}

TEST_F(Bodies, FastOnesPassNeitherThinWallsNorEachOther) {
    AddBox("Wall", {0, 0, 21}, {10, 10, 0.05f});
    // At 150 m/s a crate moves 3 m a step. After seven steps the first would be at z = 21, in the
    // middle of the wall, and the other two would go from 5.4 m apart to having changed sides
    // within a single step.
    Rigidbody* shots[] = {&AddCrate({}), &AddCrate({50, 0, -20.7f}), &AddCrate({50, 0, 20.7f})};
    for (Rigidbody* shot : shots) {
        shot->SetUseGravity(false);
        shot->SetVelocity({0, 0, shot == shots[2] ? -150 : 150});
    }
    RunSeconds(1);
    EXPECT_LT(shots[0]->GetTransform().Position().z, 20.5f);
    EXPECT_LT(shots[1]->GetTransform().Position().z, shots[2]->GetTransform().Position().z);
}

TEST_F(Bodies, ACapsuleSlidesOverSeamsWithoutHoppingAndClimbsABevel) {
    for (int tile = 0; tile < 20; ++tile) AddBox("Tile", {0, -0.5f, tile * 1.37f}, {4, 1, 1.37f});
    // The bevel rises 0.12 over 0.35 m and leads to a level top of long slanting triangles. Along
    // x = 0 the top lasts until z = 77.5, beyond the 70 m that 500 steps at 7 m/s can cover.
    Mesh kerb({.vertices =
                   {{-2, 0, 25}, {2, 0, 25}, {-2, 0.12f, 25.35f}, {2, 0.12f, 25.35f}, {-1, 0.12f, 90}, {3, 0.12f, 40}},
               .indices = {0, 2, 1, 1, 2, 3, 2, 4, 3, 3, 4, 5}});
    Spawn<MeshCollider>().SetMesh(kerb);
    auto& body = Spawn<CapsuleCollider>().Owner().AddComponent<Rigidbody>();
    body.SetFreezeRotation(true);
    const Transform& transform = body.GetTransform();
    body.GetTransform().SetPosition({0, 1, 0});
    RunSeconds(0.5);

    for (int step = 0; step < 500; ++step) {
        // The vertical speed is passed through unchanged, so that a hop at a seam is not wiped out
        // before it can be seen.
        body.SetVelocity({0, body.Velocity().y, 7});
        RunSteps();
        const float z = transform.Position().z;
        // Nothing is checked from 24.5 to 32, where the bevel gives the capsule upward speed and
        // it needs room to settle.
        if (z < 24.5f) {
            ASSERT_NEAR(body.Velocity().y, 0, 0.05f) << z;
        } else if (z > 32) {
            ASSERT_NEAR(transform.Position().y, 1.12f, 0.01f) << z;
        }
    }
    EXPECT_GT(transform.Position().z, 65);
}

TEST_F(Bodies, BadValuesAreRefusedWithOneErrorEach) {
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    Rigidbody& body = AddCrate({});
    body.SetMass(3);
    for (int i = 0; i < 3; ++i) {
        body.SetMass(0);
        body.AddForce({NotANumber, 0, 0});
        body.Owner().GetComponent<BoxCollider>()->SetSize({1, -1, 1});
        RunSteps();
    }
    // Nine bad calls make three errors, one for each setter. The old mass and size stay, and the
    // body falls through all three steps as usual.
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_EQ(body.Mass(), 3);
    EXPECT_EQ(body.Owner().GetComponent<BoxCollider>()->Size(), Vector3(1));
    EXPECT_THAT(body.Velocity(), IsNear(Gravity * 3.0f * Step, 1e-5f));
}

TEST_F(Bodies, LengthsThatWouldOverflowOnAResizedBodyAreRefused) {
    // Finite by itself, but multiplied by the scale of 2.5 it exceeds the largest float, about
    // 3.4e38.
    constexpr float Huge = 3e38f;
    constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
    AddGround();
    Rigidbody& body = AddCrate({0, 1, 0});
    body.GetTransform().SetLocalScale(Vector3(2.5f));
    WheelCollider& wheel = CreateObject("Wheel", body.Owner()).AddComponent<WheelCollider>();
    const Vector3 farRight(Huge, 0, 0), farDown(0, -Huge, 0), broken(0, 0, NotANumber), farBack(0, 0, -Huge);
    const std::pair<std::string_view, std::function<void()>> cases[] = {
        {"centre x", [&] { wheel.SetCenter(farRight); }},
        {"centre y", [&] { wheel.SetCenter(farDown); }},
        {"centre z", [&] { wheel.SetCenter(broken); }},
        {"suspension distance", [&] { wheel.SetSuspensionDistance(Huge); }},
        {"suspension distance 0", [&] { wheel.SetSuspensionDistance(0); }},
        {"radius", [&] { wheel.SetRadius(Huge); }},
        {"radius -1", [&] { wheel.SetRadius(-1); }},
        {"centre of mass", [&] { body.SetCenterOfMass(farBack); }},
    };
    for (const auto& [name, write] : cases) {
        SCOPED_TRACE(name);
        for (int i = 0; i < 3; ++i) {
            write();
            RunSteps();
        }
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_TRUE(IsFinite(wheel.HubPosition()) && IsFinite(wheel.HubRotation()));
        EXPECT_TRUE(IsFinite(body.GetTransform().Position()));
        EXPECT_EQ(body.CenterOfMass(), Vector3());
        EXPECT_EQ(wheel.Center(), Vector3());
        EXPECT_EQ(wheel.SuspensionDistance(), 0.3f);
        EXPECT_EQ(wheel.Radius(), 0.3f);
        wheel.SetRadius(0.3f);  // A good value lets the next bad one be told again.
        wheel.SetSuspensionDistance(0.3f);
        wheel.SetCenter({});
        body.SetCenterOfMass({});
    }
}

TEST_F(Bodies, ACollapseRepeatsExactly) {
    const auto collapse = [&] {
        // Each run starts in a new world, and the random positions have to start over with it. The
        // comparison is exact and also covers the order in which the bodies are found.
        Restart();
        AddGround();
        for (int i = 0; i < 30; ++i) AddCrate({Random().Range(-1, 1), 1 + i * 1.1f, Random().Range(-1, 1)});
        RunSeconds(6);
        std::vector<Vector3> positions;
        for (const auto& body : FindAll<Rigidbody>()) positions.push_back(body->GetTransform().Position());
        return positions;
    };
    EXPECT_EQ(collapse(), collapse());
}

}
