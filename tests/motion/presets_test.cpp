/*
 * Checks two motion components by stepping the world and comparing positions with values worked
 * out from the presets. The animation fixture loads a lift whose queue of presets starts on load;
 * its listeners append to one string, so the order and number of events are checked together. The
 * copier fixture takes its preset from the derived class, puts the follower back to a known pose
 * and runs one frame, so that a test starts after exactly one copy.
 */
#include "engine/core/scene_object.h"
#include "motion/presets/transform_animation.h"
#include "motion/presets/transform_copier.h"
#include "motion/registration.h"
#include "tests/support/matchers.h"
#include "tests/support/world_test.h"

namespace Logic::Global {
namespace {

using Data::Global::TransformAnimationPreset;
using engine::Vector3;

/// A lift that rises 10 in two seconds and comes down again in one.
class PresetAnimationTest : public test::WorldTest {
protected:
    PresetAnimationTest() {
        RegisterMotionTypes();
        WriteData("lift.json", R"({
            "up": {"type": "TransformAnimationPreset", "duration": 2, "curve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]},
                   "targets": [{"transformMode": "Position", "targetValue": [0, 10, 0]}]},
            "down": {"type": "TransformAnimationPreset", "curve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]},
                     "targets": [{"transformMode": "Position", "targetValue": [0, 0, 0]}]},
            "still": {"type": "TransformAnimationPreset",
                      "targets": [{"transformMode": "Position", "targetValue": [0, 10, 0]}]}
        })");
        LoadObjects(R"([{"name": "Lift", "components": [{"type": "TransformAnimation", "targetTransform": ".",
                          "presets": ["lift#up", "lift#down"], "playOnEnable": true}]}])");
        animation = First<TransformAnimation>();
        animation->onStart.AddListener([this] { heard += "start "; });
        animation->onFinish.AddListener([this] { heard += "finish "; });
    }

    // Closing the world disables the animation, which raises `onFinish`: that must come while `heard` is alive.
    ~PresetAnimationTest() override { world.reset(); }

    static engine::Ref<TransformAnimationPreset> Preset(const std::string& name) {
        return engine::Assets().Load<TransformAnimationPreset>("lift#" + name);
    }

    static Vector3 Height() { return Find("Lift").GetTransform().LocalPosition(); }

    engine::Ref<TransformAnimation> animation;
    std::string heard;
};

// "up" covers 10 in 2 s, so it is at 5 after one; "down" covers 10 in 1 s and is at 5 after half.
// The tolerance grows to 0.2 once a preset has ended, as the next may already have moved the lift
// a little.
TEST_F(PresetAnimationTest, ThePresetsPlayInTurnAndTheNextStartsInTheCallThatEndsOne) {
    RunSeconds(1);
    EXPECT_THAT(Height(), test::IsNear({0, 5, 0}, 0.01f));
    RunSeconds(1);
    if (Height().y < 9.99f) RunFrames();  // The sum of the frame times may fall short of 2 by a rounding.
    EXPECT_THAT(Height(), test::IsNear({0, 10, 0}, 0.2f));
    RunSeconds(0.5);
    EXPECT_THAT(Height(), test::IsNear({0, 5, 0}, 0.2f));
    RunSeconds(1);
    EXPECT_EQ(Height(), Vector3());
    EXPECT_EQ(heard, "finish ");  // It was playing before the listeners came.
}

// The second run starts from 5, not 0: "up" has 5 left to go in 2 s, which gives 7.5 after one.
// Disabling in mid-run raises finish, and the second start is heard because the listeners are
// there by then.
TEST_F(PresetAnimationTest, DisablingStopsWhereItIsAndEnablingStartsAfresh) {
    RunSeconds(1);
    animation->SetEnabled(false);
    RunSeconds(1);
    EXPECT_THAT(Height(), test::IsNear({0, 5, 0}, 0.01f));
    EXPECT_EQ(heard, "finish ");

    animation->SetEnabled(true);
    RunSeconds(1);
    EXPECT_THAT(Height(), test::IsNear({0, 7.5f, 0}, 0.01f));
    EXPECT_EQ(heard, "finish start ");
}

// "up" is on the list already, so adding it changes nothing. "down" leaves the list but not the
// queue of the run under way.
TEST_F(PresetAnimationTest, PlayQueuesBehindWhatIsLeftAndAPresetIsListedOnce) {
    animation->AddPreset(Preset("up"));
    animation->AddPreset(Preset("still"));
    animation->RemovePreset(Preset("down"));
    EXPECT_EQ(animation->Presets(), (std::vector{Preset("up"), Preset("still")}));

    // Abandons "up", plays the "down" that the first run had queued, and then the new list.
    RunSeconds(1);
    // The lift is at 5 here: "down" takes it to 0 in 1 s, then "up" to 10 in 2 s. The abandoned
    // run raises no finish.
    animation->Play();
    RunSeconds(1);
    EXPECT_THAT(Height(), test::IsNear({0, 0, 0}, 0.2f));
    RunSeconds(2);
    EXPECT_THAT(Height(), test::IsNear({0, 10, 0}, 0.2f));

    // A curve without keys holds the start for the whole second, then the queue runs out.
    RunSeconds(0.9);
    EXPECT_THAT(Height(), test::IsNear({0, 10, 0}, 0.2f));
    RunSeconds(0.2);
    EXPECT_EQ(heard, "start finish ");
}

class CopierTest : public test::WorldTest {
protected:
    explicit CopierTest(std::string_view preset) {
        RegisterMotionTypes();
        WriteData("follow.json", preset);
        LoadObjects(R"([{"name": "Leader", "position": [10, 10, 10], "rotation": [0, 350, 0], "scale": [1, 2, 3]},
                        {"name": "Follower", "rotation": [0, 10, 0], "components": [
                         {"type": "TransformCopier", "source": ".", "target": "/Leader", "preset": "follow"}]}])");
        // Back to where it began, whatever the loading frame did.
        Follower().SetPosition({});
        Follower().SetEulerAngles({0, 10, 0});
        Follower().SetLocalScale({1, 1, 1});
        RunFrames();
    }

    static engine::Transform& Follower() { return Find("Follower").GetTransform(); }
};

class CopierPositionTest : public CopierTest {
protected:
    CopierPositionTest()
        : CopierTest(R"({"type": "TransformCopierPreset", "copyPosition": true, "positionWeight": [0.5, 1, 0]})") {}
};

TEST_F(CopierPositionTest, EachCopyGoesItsWeightOfTheWay) {
    // x goes half of 10, y the whole way, z nowhere; the next copy takes half of the 5 that x has
    // left.
    EXPECT_THAT(Follower().Position(), test::IsNear({5, 10, 0}));
    RunFrames();
    EXPECT_THAT(Follower().Position(), test::IsNear({7.5f, 10, 0}));
}

class CopierRotationAndScaleTest : public CopierTest {
protected:
    CopierRotationAndScaleTest()
        : CopierTest(R"({"type": "TransformCopierPreset", "copyRotation": true, "rotationWeight": [0.5, 0.5, 0.5],
                         "copyScale": true, "scaleOffset": [2, 2, 2]})") {}
};

TEST_F(CopierRotationAndScaleTest, AnglesBlendAsNumbersAndTheScaleTakesItsOffset) {
    // 10 + (350 - 10) * 0.5 = 180. Blending along the shorter arc would give 0 instead.
    EXPECT_NEAR(Follower().EulerAngles().y, 180, 0.01f);
    // The offset multiplies: adding 2 to (1, 2, 3) would give (3, 4, 5).
    EXPECT_THAT(Follower().LocalScale(), test::IsNear({2, 4, 6}));
}

// Two frames, two warnings: the copier neither stops nor reports only once.
TEST_F(CopierPositionTest, AMissingTargetWarnsOnEveryCopy) {
    First<TransformCopier>().SetTarget({});
    RunFrames(2);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("Source or target object is not assigned!",
                                                     "Source or target object is not assigned!"));
}

}
}
