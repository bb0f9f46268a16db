/*
 * Checks an animator that plays a list of steps on a UI panel, by its position and by the order of
 * its events. Listeners append to one string: the start, the index of a step that ends, and on
 * completion whether it still plays and its step index. A test picks data by key, plays it and
 * steps the world; on a straight curve the panel makes 100 a second, so expected positions are
 * plain sums.
 */
#include "engine/core/scene_object.h"
#include "motion/registration.h"
#include "motion/steps/step_animator.h"
#include "tests/support/matchers.h"
#include "tests/support/world_test.h"

namespace Tolmark::Tools {
namespace {

using engine::Vector2;

/// A panel that slides 100 to the right in a second, along a straight line unless a row says otherwise.
class StepAnimatorTest : public test::WorldTest {
protected:
    // Steps with a duration and no modes move nothing and serve to time events. The panel has no
    // data until `Use` gives it some.
    StepAnimatorTest() {
        RegisterMotionTypes();
        WriteData("slides.json", R"({
            "once": {"type": "RectTransformAnimatorData", "animationSteps": [
                {"animationCurve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]},
                 "animationModes": [{"property": "AnchoredPosition", "targetVector2Value": [100, 0]}]}]},
            "further": {"type": "RectTransformAnimatorData", "loop": true, "animationSteps": [
                {"animationCurve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]},
                 "animationModes": [{"property": "AnchoredPosition", "applicationMode": "Incremental",
                                     "targetVector2Value": [100, 0]}]}]},
            "overshoot": {"type": "RectTransformAnimatorData", "animationSteps": [
                {"animationCurve": {"keys": [[0, 0], [0.5, 1.5], [1, 1]]},
                 "animationModes": [{"property": "AnchoredPosition", "targetVector2Value": [100, 0]}]}]},
            "undershoot": {"type": "RectTransformAnimatorData", "animationSteps": [
                {"animationCurve": {"keys": [[0, 0], [0.5, -0.5], [1, 1]]},
                 "animationModes": [{"property": "AnchoredPosition", "targetVector2Value": [100, 0]}]}]},
            "fixed": {"type": "RectTransformAnimatorData", "updateMode": "FixedUpdate", "animationSteps": [
                {"animationCurve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]},
                 "animationModes": [{"property": "AnchoredPosition", "targetVector2Value": [100, 0]}]}]},
            "three": {"type": "RectTransformAnimatorData", "animationSteps": [
                {"duration": 0.1}, {"duration": 0.1}, {"duration": 0.1}]},
            "steps": {"type": "RectTransformAnimatorData", "loop": true, "animationSteps": [
                {"duration": 0.1}, {"duration": 0.1}]}
        })");
        LoadObjects(R"([{"name": "Panel", "rect": {}, "components": [{"type": "RectTransformAnimator"}]}])");
        animator = First<RectTransformAnimator>();
        animator->OnAnimationStart().AddListener([this] { heard += "start "; });
        animator->OnStepComplete().AddListener([this](int step) { heard += std::to_string(step) + ' '; });
        animator->OnAnimationComplete().AddListener([this] {
            // Read inside the event, so `complete(0, 1)` shows that playing has ended by then and
            // that the index is one past the last step.
            heard += "complete(" + std::to_string(animator->IsPlaying()) + ", " +
                     std::to_string(animator->CurrentStepIndex()) + ") ";
        });
    }

    void Use(const std::string& key) {
        animator->SetAnimationData(engine::Assets().Load<RectTransformAnimatorData>("slides#" + key));
    }

    Vector2 Position() const { return animator->TargetRectTransform()->AnchoredPosition(); }

    engine::Ref<RectTransformAnimator> animator;
    std::string heard;
};

TEST_F(StepAnimatorTest, AStepMovesFromWhereItBeganAndEndsInTheAdvanceThatReachesItsDuration) {
    Use("once");
    animator->Play();
    RunSeconds(0.5);
    EXPECT_NEAR(Position().x, 50, 0.01f);
    EXPECT_EQ(heard, "start ");
    RunSeconds(0.5);
    if (animator->IsPlaying()) RunFrames();  // The sum of the frame times may fall short of 1 by a rounding.
    EXPECT_EQ(Position(), Vector2(100, 0));
    EXPECT_EQ(heard, "start 0 complete(0, 1) ");

    // Played again, it starts from where the first run ended.
    Use("further");
    animator->Play();
    RunSeconds(2.5);
    // From 100 on, two full loops and a half add 100 + 100 + 50. A loop ends steps but does not
    // complete, so two zeros follow and no `complete`.
    EXPECT_NEAR(Position().x, 350, 4);
    EXPECT_EQ(heard, "start 0 complete(0, 1) start 0 0 ");
}

// At 0.5 s the curves stand at 1.5 and -0.5, that is at 150 and -50, and are held to 100 and 0.
TEST_F(StepAnimatorTest, ACurveIsCutAtTheEndValues) {
    const std::pair<const char*, float> rows[] = {{"overshoot", 100}, {"undershoot", 0}};
    for (const auto& [key, expected] : rows) {
        // The row before left the panel at the target value; from there the next would have no way
        // to go.
        animator->TargetRectTransform()->SetAnchoredPosition({});
        Use(key);
        animator->Play();
        RunSeconds(0.5);
        EXPECT_NEAR(Position().x, expected, 0.5f) << key;
    }
}

TEST_F(StepAnimatorTest, StepEventsComeInOrderAndOnlyARunThatEndsCompletes) {
    Use("three");
    animator->Play();
    RunSeconds(0.5);
    EXPECT_EQ(heard, "start 0 1 2 complete(0, 3) ");

    heard.clear();
    Use("steps");
    animator->Play();
    animator->Play();
    // 0.45 s ends four steps of 0.1 s and stops in mid-step, clear of rounding. The second `Play`
    // starts over and raises its own start.
    RunSeconds(0.45);
    EXPECT_EQ(heard, "start start 0 1 0 1 ");
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(StepAnimatorTest, StopAndPauseLeaveTheTargetWhereItIs) {
    Use("once");
    animator->Play();
    RunSeconds(0.25);
    animator->Pause();
    // The pause does not count: 0.25 s before and 0.25 s after it make 50.
    RunSeconds(0.5);
    EXPECT_NEAR(Position().x, 25, 0.01f);
    animator->Resume();
    RunSeconds(0.25);
    EXPECT_NEAR(Position().x, 50, 0.01f);

    animator->Stop();
    RunSeconds(1);
    EXPECT_NEAR(Position().x, 50, 0.01f);
    EXPECT_EQ(heard, "start ");

    // After a stop, a resume begins the first step again, from there, and without the start event.
    animator->Resume();
    RunSeconds(0.5);
    // Half of the way from 50 to 100, as the step gets its full second again.
    EXPECT_NEAR(Position().x, 75, 0.01f);
    EXPECT_EQ(heard, "start ");
}

TEST_F(StepAnimatorTest, AFixedStepAnimatorMovesOnlyInTheFixedSteps) {
    Use("fixed");
    animator->Play();
    RunSteps(25);
    // The expected value follows the length of a fixed step, so it holds at another rate as long
    // as 25 steps take no more than the one second of the slide.
    EXPECT_NEAR(Position().x, 25 * engine::Time().FixedStep() * 100, 0.01f);
}

TEST_F(StepAnimatorTest, WhatCannotBePlayedIsRefusedWithAWarning) {
    animator->Play();
    animator->Resume();
    Use("three");
    // The indices just outside 0..2, on either side.
    animator->PlayStep(-1);
    animator->PlayStep(3);
    EXPECT_THAT(TakeWarnings(), testing::ElementsAre("Cannot play animation: Animation data is null or has no steps.",
                                                     "Cannot resume animation: Animation data is null.",
                                                     "Cannot play step -1: Invalid step index.",
                                                     "Cannot play step 3: Invalid step index."));
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_EQ(heard, "");

    // A step of its own goes on with those after it, without the start event.
    animator->PlayStep(1);
    RunSeconds(0.5);
    // Two steps of 0.1 s remain, so the run has ended well within 0.5 s.
    EXPECT_EQ(heard, "1 2 complete(0, 3) ");
}

}
}
