/*
 * Runs a player through physics steps and checks what reaches the animator's parameters. The
 * movement strategy keeps a state word, and the animation strategy turns that word into pose bools
 * and the raw input into the Movement float. Poses and Amount read these back from the animator,
 * so the tests run a step after each change before they look.
 */
#include "control/player/basic_movement_animation.h"
#include "control/player/basic_movement_strategy.h"
#include "engine/animation/animator.h"
#include "tests/control/control_test.h"

namespace {

using namespace Logic::Player;
using enum PlayerState;

/// A player on level ground whose animator has the six parameters and no clips.
class AnimationTest : public test::ControlTest {
protected:
    // The files are written before the objects that name them are loaded. The half second lets the
    // player settle on the ground, and TakeWarnings then clears what was reported until here.
    AnimationTest() {
        WriteData("animator.json", R"({"type": "AnimatorController", "states": [],
            "parameters": ["Movement", "Crouching", "Jumping", "Falling", "Sprinting", "Dancing"]})");
        WriteData("tuning.json", R"({"movement": {"type": "BasicMovementData", "groundLayer": "Ground"},
                                     "animation": {"type": "BasicMovementAnimationData"}})");
        LoadObjects(R"([
            {"name": "Ground", "layer": "Ground", "position": [0, -1, 0], "components": [
                {"type": "BoxCollider", "size": [200, 2, 200]}]},
            {"name": "Player", "position": [0, 1, 0], "children": [
                {"name": "Model", "components": [{"type": "Animator", "controller": "animator"}]}], "components": [
                {"type": "Rigidbody"}, {"type": "CapsuleCollider", "friction": 0},
                {"type": "BasicMovementStrategy", "data": "tuning#movement", "playerRigidbody": ".",
                 "playerCollider": ".", "playerTransform": "."},
                {"type": "BasicMovementAnimationStrategy", "data": "tuning#animation", "animator": "./Model",
                 "movementStrategy": "."},
                {"type": "PlayerController", "movementStrategy": ".", "animationStrategy": "."}]}])");
        RunSeconds(0.5);
        TakeWarnings();
    }

    static BasicMovementStrategy& Movement() { return First<BasicMovementStrategy>(); }

    /// The initials of the pose bools that are set, in the order J, F, S, C, D.
    static std::string Poses() {
        const auto& animator = First<engine::Animator>();
        std::string shown;
        for (const char* name : {"Jumping", "Falling", "Sprinting", "Crouching", "Dancing"}) {
            if (animator.GetBool(animator.ParameterId(name))) shown += name[0];
        }
        return shown;
    }

    static float Amount() {
        const auto& animator = First<engine::Animator>();
        return animator.GetFloat(animator.ParameterId("Movement"));
    }
};

TEST_F(AnimationTest, ShowsTheFirstPoseOfJumpFallSprintCrouchWithTheDanceBeside) {
    // Without the movement's step the state word stays as written.
    First<PlayerController>().SetMovementStrategy(nullptr);
    // Several flags are set at once to show which one wins: Jumping hides Falling, Sprinting and
    // Crouching, and Flying shows as Falling. Dancing is independent and adds its D to the pose
    // that is shown.
    const std::pair<PlayerState, std::string> cases[] = {{Jumping | Sprinting | Moving, "J"},
                                                         {Jumping | Falling | Crouching, "J"},
                                                         {Falling | Crouching, "F"},
                                                         {Flying | Sprinting, "F"},
                                                         {Sprinting | Crouching, "S"},
                                                         {Crouching | Moving, "C"},
                                                         {Moving, ""},
                                                         {Flying | Dancing, "FD"},
                                                         {Jumping | Dancing, "JD"},
                                                         {Dancing | Idle, "D"},
                                                         {None, ""}};
    for (const auto& [state, poses] : cases) {
        Movement().SetPlayerState(state);
        RunSteps(1);
        EXPECT_EQ(Poses(), poses) << static_cast<int>(state);
    }
}

TEST_F(AnimationTest, ThePoseShowsTheStepThatTheMovementHasJustMade) {
    // The movement finds in its step that the ground is gone.
    Find("Player").GetTransform().SetPosition({0, 5, 0});
    // A single step must carry the movement's update and then the animation's. If the animation
    // went first, it would still show the pose of the step before.
    RunSteps(1);
    EXPECT_EQ(Poses(), "F");
    // Time to fall back to the ground, from which the sprint and the jump below start.
    RunSeconds(2);

    Movement().SetMoveVector({0, 1});
    Movement().SetSprint(true);
    RunSteps(1);
    EXPECT_EQ(Poses(), "S");
    Movement().SetJump(true);
    RunSteps(1);
    EXPECT_EQ(Poses(), "J");
    Movement().SetJump(false);

    // Dancing stops a flight, but a dancer may take off.
    Movement().SetDance(true);
    Movement().SetFly(true);
    RunSteps(1);
    // The move vector was last set to forward, yet the word is expected to hold Idle and not
    // Moving while the player dances.
    EXPECT_EQ(Movement().GetPlayerState(), Idle | Flying | Dancing);
    EXPECT_EQ(Poses(), "FD");
}

TEST_F(AnimationTest, TheAmountFollowsTheRawInputAndDecaysBySixteenPercentAStep) {
    auto& animation = First<BasicMovementAnimationStrategy>();
    // Two seconds at this step are 100 steps. With 0.84 of the gap left after each, the value
    // comes well within 0.001 of 5, the length of (3, 4), which is not cut down to 1.
    engine::Time().SetFixedStep(0.02f);
    animation.SetMovementInput({3, 4});
    RunSeconds(2);
    EXPECT_NEAR(Amount(), 5, 1e-3f);

    animation.SetMovementInput({});
    // Each step keeps 84 percent: 5 * 0.84 = 4.2, and 4.2 * 0.84 = 3.528.
    for (const float expected : {4.2f, 3.528f}) {
        RunSteps(1);
        EXPECT_NEAR(Amount(), expected, 1e-3f);
    }
}

}
