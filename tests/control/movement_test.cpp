#include "control/camera/camera_controller.h"
#include "control/player/basic_movement_strategy.h"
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
    EXPECT_THAT(TakeWarnings(), Contains("No camera found with tag "));
}

TEST_F(MovementTest, TogglesActOnThePressAlone) {
    Load(R"("toggleSprint": true, "toggleCrouch": true, "toggleFly": true,)");
    EXPECT_EQ(Play("MsSs."), Moving | Sprinting);
    EXPECT_EQ(Play("SscCc."), Moving | Crouching);
    EXPECT_EQ(Play("CcfFf."), Moving | Flying);
    EXPECT_FALSE(engine::HasAny(Play("Ff"), Flying));
}

TEST_F(MovementTest, TheCrouchEventMarksOnlyTheRise) {
    Load();
    int raised = 0;
    First<BasicMovementStrategy>().onCrouch.AddListener([&] { ++raised; });
    Play("..C..");
    EXPECT_EQ(raised, 0);
    Play("c..");
    EXPECT_EQ(raised, 1);
}

class CameraTest : public test::ControlTest {
protected:
    CameraTest() {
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
    EXPECT_THAT(Angles(), test::IsNear({345, 140, 0}, 1.5f));
    RunSeconds(1.5);
    EXPECT_THAT(CameraPosition(), test::IsNear({-5, 10, 0}, 0.01f));
}

TEST_F(CameraTest, PullsInBeforeAnObstacleAndFollowsItsPreset) {
    Find("Wall").SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(CameraPosition(), test::IsNear({-2.5f, 10, 0}, 0.05f));

    First<Logic::Camera::CameraControllerDataSwitcher>().Change();
    RunSeconds(1);
    EXPECT_THAT(CameraPosition(), test::IsNear({-9, 10, 0}, 0.05f));
}

}
