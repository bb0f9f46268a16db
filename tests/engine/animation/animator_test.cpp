/*
 * Plays clips on a one-joint puppet and compares the joint's x with values worked out by hand.
 * Clips are added as assets first, then a controller is built from a JSON list of states and
 * loaded with the puppet, and parameters set on the animator choose states and blends. The last
 * test instead runs the player's own model and controller.
 */
#include "engine/animation/animator.h"
#include "engine/render/registration.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

class AnimatorTest : public test::WorldTest {
protected:
    AnimatorTest() { RegisterRenderTypes(); }

    /// A clip that moves the object "Joint" along x.
    static void AddClip(const std::string& key, float length, float from, float to) {
        auto clip = std::make_unique<AnimationClip>();
        clip->length = length;
        // One track with two keys, so x runs evenly from the first value to the second over the
        // clip's length.
        clip->tracks.push_back({"Joint", {{0, length}, {{from, 0, 0}, {to, 0, 0}}}});
        Assets().Add(key, std::move(clip));
    }

    // The states text goes into the controller as it is. It names clips by key, so AddClip comes
    // before this.
    Animator& Load(std::string_view states) {
        WriteData(
            "controller.json",
            fmt::format(R"({{"type": "AnimatorController", "parameters": ["Speed", "Up"], "states": {}}})", states));
        LoadObjects(R"([{"name": "Puppet", "components": [{"type": "Animator", "controller": "controller"}],
                         "children": [{"name": "Joint"}]}])");
        return First<Animator>();
    }

    static float JointX() { return Find("Puppet/Joint").GetTransform().LocalPosition().x; }
};

TEST_F(AnimatorTest, LoopsOnGameTime) {
    AddClip("ramp", 2, 0, 10);
    Load(R"([{"clips": [["ramp"]]}])");
    // 2.5 s is 0.5 s into the second pass of the 2 s clip: 10 * 0.5 / 2 = 2.5.
    RunSeconds(2.5);
    EXPECT_NEAR(JointX(), 2.5f, 1e-3);
    Time().SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(JointX(), 2.5f, 1e-3);
}

TEST_F(AnimatorTest, BlendsBetweenTheNeighbouringClipsAndHoldsTheEnds) {
    AddClip("a", 1, 0, 0);
    AddClip("b", 1, 10, 10);
    AddClip("c", 1, 50, 50);
    Animator& animator = Load(R"([{"blend": "Speed", "clips": [["a", 0], ["b", 1], ["c", 3]]}])");
    // The clips sit at speeds 0, 1 and 3. Speed 2 is halfway from b to c, (10 + 50) / 2 = 30,
    // while -1 and 9 hold the end clips.
    for (const auto& [speed, x] : {std::pair{-1.0f, 0.0f}, {0.25f, 2.5f}, {1, 10}, {2, 30}, {9, 50}}) {
        animator.SetFloat(animator.ParameterId("Speed"), speed);
        RunFrames();
        EXPECT_NEAR(JointX(), x, 1e-4) << speed;
    }
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeDoesNotJump) {
    AddClip("low", 1, 0, 0);
    AddClip("high", 1, 10, 10);
    Animator& animator =
        Load(R"([{"when": "Up", "fadeTime": 1, "clips": [["high"]]}, {"fadeTime": 1, "clips": [["low"]]}])");
    // Settles in the low state while Up is false, so the next change is a real fade.
    RunFrames();
    animator.SetBool(animator.ParameterId("Up"), true);
    RunSeconds(0.5);
    EXPECT_NEAR(JointX(), 5, 1e-3);
    // Turned back halfway, the weight of "high" falls from 0.5 to 0.4 in 0.1 s, which gives 4. A
    // fade begun anew from the full "high" pose would jump to 9.
    animator.SetBool(animator.ParameterId("Up"), false);
    RunSeconds(0.1);
    EXPECT_NEAR(JointX(), 4, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(JointX(), 0);
}

TEST_F(AnimatorTest, AnUnknownParameterCostsOneWarning) {
    Animator& animator = Load("[]");
    // An unknown name still gives an id that can be used: setting it stores nothing, reading it
    // gives false, and all the calls together warn once.
    const int id = animator.ParameterId("Flying");
    animator.SetBool(id, true);
    RunFrames();
    EXPECT_FALSE(animator.GetBool(id));
    EXPECT_EQ(TakeWarnings().size(), 1);
}

TEST_F(AnimatorTest, EachOfThePlayersParametersGivesAPoseOfItsOwn) {
    std::vector<Vector3> elbows;
    for (const char* parameter : {"", "Movement", "Crouching", "Jumping", "Falling", "Sprinting", "Dancing"}) {
        LoadObjects(R"([{"template": "models/player.glb",
                         "components": [{"type": "Animator", "controller": "player/animator"}]}])");
        auto& animator = First<Animator>();
        if (*parameter != 0) {
            // Movement is set along with each later parameter, so their poses must also differ
            // from plain movement.
            for (const char* name : {"Movement", parameter}) animator.SetFloat(animator.ParameterId(name), 1);
        }
        RunSeconds(0.15);
        const Vector3 elbow = Find("player/Hips/Torso/ArmR/ForearmR").GetTransform().Position();
        for (const Vector3& other : elbows) EXPECT_GT(glm::distance(elbow, other), 0.08f) << parameter;
        elbows.push_back(elbow);
    }
    // An unknown parameter would have warned, so this also shows that the controller knows each
    // name.
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

}
}
