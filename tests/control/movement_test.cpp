/*
 * Drives the player's movement and the camera rig through simulated time and checks the states,
 * speeds and positions that come out. MovementTest builds its world with Load and then plays
 * strings of inputs, in which only the dots let time pass. CameraTest loads one rig behind a
 * turned target, feeds it look input or a change of preset, and reads where the camera ends up.
 */
#include "control/camera/camera_controller.h"
#include "control/player/basic_movement_strategy.h"
#include "engine/physics/rigidbody.h"
#include "foundation/services/service_locator.h"
#include "tests/control/control_test.h"
#include "tests/support/matchers.h"

namespace {

using namespace Logic::Player;
using enum PlayerState;
using Logic::Camera::CameraController;
using testing::Contains;

/// A player with the default tuning on level ground.
class MovementTest : public test::ControlTest {
protected:
    // The tuning goes in front of another entry, so it must be empty or end with a comma. The
    // restart lets one test go through many cases, so references to objects from before a call
    // must not be used after it.
    void Load(std::string_view tuning = "") {
        WriteData("movement.json",
                  fmt::format(R"({{"type": "BasicMovementData", {} "groundLayer": "Ground"}})", tuning));
        Restart();
        LoadObjects(R"([
            {"name": "Ground", "layer": "Ground", "position": [0, -1, 0], "components": [
                {"type": "BoxCollider", "size": [200, 2, 200]}]},
            {"name": "Player", "position": [0, 1, 0], "components": [
                {"type": "Rigidbody"}, {"type": "CapsuleCollider", "friction": 0},
                {"type": "BasicMovementStrategy", "data": "movement", "playerRigidbody": ".", "playerCollider": ".",
                 "playerTransform": "."},
                {"type": "PlayerController", "movementStrategy": "."}]}])");
        RunSeconds(0.2);
    }

    /// Each letter is an input: upper case presses, lower case releases, M moves, and a dot waits a tenth of a second.
    PlayerState Play(std::string_view inputs) {
        auto& player = First<BasicMovementStrategy>();
        for (const char input : inputs) {
            const bool isPressed = std::isupper(input) != 0;
            switch (std::tolower(input)) {
                // Release leaves 0.1 instead of 0, so the case MS.m. also shows that so small an
                // input counts as standing still.
                case 'm': player.SetMoveVector({0, isPressed ? 1 : 0.1f}); break;
                case 'j': player.SetJump(isPressed); break;
                case 'c': player.SetCrouch(isPressed); break;
                case 's': player.SetSprint(isPressed); break;
                case 'd': player.SetDance(isPressed); break;
                case 'f': player.SetFly(isPressed); break;
                default: RunSeconds(0.1);
            }
        }
        return player.GetPlayerState();
    }
};

TEST_F(MovementTest, InputsChangeTheStateWordOnlyWhereTheyAreAllowed) {
    // A case without a final dot reads the word straight after the last call, before another step:
    // F.D gives Dancing alone, whereas dDd. has had its step and holds Idle too. A refused input
    // leaves the word as it was, as when a sprinter crouches in MS.C.
    const std::pair<const char*, PlayerState> cases[] = {
        {"MS.", Moving | Sprinting},
        {"MS.m.", Idle},
        {"MS.C", Moving | Sprinting},
        {"MC.SJ.", Moving | Crouching},
        {"C.c.", Idle},
        {"MS.J", Moving | Jumping},
        {"J.CS", Idle | Jumping},
        {"J.........", Idle | Falling},
        {"J..................", Idle},
        {"dDd.", Idle | Dancing},
        {"D.s", Idle},
        {"C.F.J", Idle | Flying},
        {"F.D", Dancing},
        {"D.F.", Idle | Dancing | Flying},
        {"F...f.", Idle | Falling},
    };
    for (const auto& [inputs, expected] : cases) {
        Load();
        EXPECT_EQ(Play(inputs), expected) << inputs;
    }
    // The scene has no camera. That is reported as a warning, and the inputs above work all the
    // same.
    EXPECT_THAT(TakeWarnings(), Contains("No camera found with tag "));
}

TEST_F(MovementTest, TogglesActOnThePressAlone) {
    // Loaded once, so each line below starts from the state that the one before has left.
    Load(R"("toggleSprint": true, "toggleCrouch": true, "toggleFly": true,)");
    EXPECT_EQ(Play("MsSs."), Moving | Sprinting);
    // The S switches off the sprint that is still on, which the crouch needs, since a sprinter may
    // not crouch. The lower-case letters change nothing.
    EXPECT_EQ(Play("SscCc."), Moving | Crouching);
    EXPECT_EQ(Play("CcfFf."), Moving | Flying);
    EXPECT_FALSE(engine::HasAny(Play("Ff"), Flying));
}

TEST_F(MovementTest, EachGaitScalesTheForceAndTheLimitAlike) {
    // Starts from rest for each measurement and leaves out the vertical speed.
    const auto speedAfter = [this](std::string_view inputs) {
        Load();
        Play(inputs);
        const engine::Vector3 velocity = First<engine::Rigidbody>().Velocity();
        return glm::length(engine::Vector2(velocity.x, velocity.z));
    };
    // The step's force acts after the limit, so the body moves faster than the limit by a share that the gaits share.
    const float walking = speedAfter("M..........");
    // If force and limit scale alike, so does the sum: say a limit of 4 and 0.4 from the step give
    // 4.4, then sprinting gives 6 + 0.6 = 6.6, which is 1.5 times as much. Scaling only one of
    // them would break the ratio.
    const std::pair<const char*, float> gaits[] = {
        {"MS..........", 1.5f}, {"CM..........", 0.5f}, {"FM..........", 0.8f}};
    for (const auto& [inputs, multiplier] : gaits) {
        EXPECT_NEAR(speedAfter(inputs), walking * multiplier, 0.02f) << inputs;
    }
}

TEST_F(MovementTest, StandsOnAWalkableSlopeAndSlidesDownASteeperOne) {
    for (const auto& [angle, isWalkable] : {std::pair(20.0f, true), std::pair(45.0f, false)}) {
        Load();
        // The box turns about its centre, one unit below its top, so the surface at the origin
        // rises by 1/cos(angle) - 1: 0.06 at 20 degrees and 0.41 at 45. The player is lifted to
        // allow for it.
        Find("Ground").GetTransform().SetRotation(engine::FromEuler({angle, 0, 0}));
        Find("Player").GetTransform().SetPosition({0, 1.5f, 0});
        // Lets the player land first, so that the drop does not count as sliding.
        RunSeconds(0.5);
        const engine::Vector3 start = Find("Player").GetTransform().Position();
        RunSeconds(1);
        const float moved = glm::length(Find("Player").GetTransform().Position() - start);
        EXPECT_EQ(engine::HasAny(First<BasicMovementStrategy>().GetPlayerState(), OnSlope), isWalkable) << angle;
        EXPECT_TRUE(isWalkable ? moved < 0.05f : moved > 1) << angle << " degrees, moved " << moved;
    }
}

TEST_F(MovementTest, TheCrouchEventMarksOnlyTheRise) {
    Load();
    int raised = 0;
    First<BasicMovementStrategy>().onCrouch.AddListener([&] { ++raised; });
    // Going down and staying down raise nothing. Standing up raises the event once, not in each
    // step of the rise.
    Play("..C..");
    EXPECT_EQ(raised, 0);
    Play("c..");
    EXPECT_EQ(raised, 1);
}

class CameraTest : public test::ControlTest {
protected:
    CameraTest() {
        // The near preset names the wall's layer as an obstacle, the late one names none. The wall
        // starts inactive, so it matters only to the test that switches it on.
        WriteData("presets.json", R"({
            "near": {"type": "CameraControllerData", "containerLocalPosition": [0, 0, -5], "obstacleMasks": "Ground",
                     "sourceLockRotationAxis": [0, 1, 0]},
            "late": {"type": "CameraControllerData", "containerLocalPosition": [0, 0, -9], "updateMode": "LateUpdate"}})");
        LoadObjects(R"([
            {"name": "Target", "position": [0, 10, 0], "rotation": [0, 90, 0]},
            {"name": "Wall", "layer": "Ground", "active": false, "position": [-3, 10, 0], "components": [
                {"type": "BoxCollider", "size": [1, 9, 9]}]},
            {"name": "Rig", "children": [{"name": "Container", "children": [{"name": "Camera"}]}], "components": [
                {"type": "CameraController", "target": "/Target", "source": ".", "container": "./Container",
                 "cam": "./Container/Camera", "data": "presets#near"},
                {"type": "CameraControllerDataSwitcher", "data": ["presets#near", "presets#late"],
                 "onDataChange": [":CameraController.Data"]}]}])");
        // Time for the rig to come to rest behind the target. A yaw of 90 degrees faces along +x,
        // so the camera ends up at (-5, 10, 0).
        RunSeconds(2);
    }

    static engine::Vector3 CameraPosition() { return Find("Rig/Container/Camera").GetTransform().Position(); }
    static engine::Vector3 Angles() { return Find("Rig").GetTransform().EulerAngles(); }
};

TEST_F(CameraTest, OrbitsWithinItsPitchLimitsAndEasesBackAfterTheDelay) {
    First<CameraController>().SetDelta({10, 10});
    RunSeconds(1);
    First<CameraController>().SetDelta({});
    RunSeconds(1.9);
    // The yaw has gone from 90 to 140, while the pitch has stopped at -15, which reads as 345. The
    // rig still holds this 1.9 seconds after the release and is back behind the target 1.5 seconds
    // later.
    EXPECT_THAT(Angles(), test::IsNear({345, 140, 0}, 1.5f));
    RunSeconds(1.5);
    EXPECT_THAT(CameraPosition(), test::IsNear({-5, 10, 0}, 0.01f));
}

TEST_F(CameraTest, SmoothsTheLookInputAndCanInvertThePitch) {
    auto& rig = First<CameraController>();
    const float yaw = Angles().y;
    rig.SetDelta({10, 0});
    RunSteps(1);
    // The smoothed turn closes a fifth of its gap in each step: 0.2 first, then 0.2 + 0.8 * 0.2 =
    // 0.36, on its way to 1 degree a step.
    EXPECT_NEAR(Angles().y - yaw, 0.2f, 1e-3f);
    RunSteps(1);
    EXPECT_NEAR(Angles().y - yaw, 0.2f + 0.36f, 1e-3f);
    EXPECT_NEAR(Angles().x, 0, 1e-3f);

    rig.SetInvertXRotation(true);
    rig.SetDelta({0, 10});
    RunSteps(10);
    EXPECT_GT(Angles().x, 5);
    EXPECT_LT(Angles().x, 10);
}

TEST_F(CameraTest, PullsInBeforeAnObstacleAndFollowsItsPreset) {
    Find("Wall").SetActive(true);
    RunSeconds(1);
    // The wall is 1 thick around x = -3, so its face towards the target is at -2.5, and the camera
    // stops there instead of at -5.
    EXPECT_THAT(CameraPosition(), test::IsNear({-2.5f, 10, 0}, 0.05f));

    // Switches to the late preset, whose distance of 9 is reached although the wall still stands
    // in between.
    First<Logic::Camera::CameraControllerDataSwitcher>().Change();
    RunSeconds(1);
    EXPECT_THAT(CameraPosition(), test::IsNear({-9, 10, 0}, 0.05f));
}

TEST_F(CameraTest, ARigThatWasReplacedLeavesItsSuccessorRegistered) {
    using Logic::Global::ServiceLocator;
    const std::string rig = R"({"type": "CameraController", "source": ".", "container": ".", "cam": ".",
                                 "data": "presets#late"})";
    LoadObjects(
        fmt::format(R"([{{"name": "First", "components": [{0}]}}, {{"name": "Second", "components": [{0}]}}])", rig));
    const engine::Ref<CameraController> second = Find("Second").GetComponent<CameraController>();
    // The second rig has taken over the registration, so the first must not clear it on its way
    // out.
    EXPECT_EQ(ServiceLocator::Get<CameraController>(), second);

    engine::Destroy(Find("First"));
    RunFrames();
    EXPECT_EQ(ServiceLocator::Get<CameraController>(), second);
    engine::Destroy(Find("Second"));
    RunFrames();
    EXPECT_FALSE(ServiceLocator::Get<CameraController>());
}

}
