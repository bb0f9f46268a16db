/*
 * Runs the player, the car and the helicopter at both ends of their size sliders, to check that
 * each still moves and comes to rest as it should. Resize loads the city and must come first; the
 * size it returns scales the distances expected at the wall.
 */
#include "engine/canvas/controls/slider.h"
#include "tests/game/city_test.h"
#include "world/spawning/object_spawner.h"

namespace {

using engine::Vector3;

/// The wall of the square's terrace faces north here.
constexpr float WallZ = -22;

/// The parameter picks the slider's upper end or its lower.
class SizesTest : public test::CityTest, public testing::WithParamInterface<bool> {
protected:
    float Resize(const std::string& row) {
        LoadCity();
        First<Logic::ObjectSpawning::ObjectSpawner>().SetEnabled(false);
        // Time for the god-mode panel to find the car before its sliders are moved.
        RunSeconds(3);
        auto& slider = At<engine::Slider>("Panels/GodMode/Rows/" + row + "/Slider");
        slider.SetValue(GetParam() ? slider.MaxValue() : slider.MinValue());
        RunSeconds(2);
        return slider.Value();
    }

    void GetInto(const std::string& vehicle) {
        Find("Player").GetTransform().SetPosition(Find(vehicle + "/Door").GetTransform().Position());
        RunSeconds(0.2);
        Hold("x", 0.1);
    }

    static Vector3 PositionOf(std::string_view name) { return Find(name).GetTransform().Position(); }
};

TEST_P(SizesTest, ThePlayerWalksJumpsAndIsStoppedByAWall) {
    const float size = Resize("Character");
    Find("Player").GetTransform().SetPosition({-34, 0, WallZ + 4});
    Hold("space", 0.4);
    EXPECT_GT(PositionOf("Player").y, 0.8f);
    RunSeconds(1.5);
    Hold("s", 1.2);
    // Stopped by the wall, the player keeps a distance that grows with its size: at size 1 it
    // stands at -22 + 0.38 = -21.62.
    EXPECT_NEAR(PositionOf("Player").z, WallZ + 0.38f * size, 0.1f);
    EXPECT_NEAR(PositionOf("Player").y, 0, 0.05f);
}

TEST_P(SizesTest, TheCarDrivesIsStoppedByAWallAndCanBeLeft) {
    const float size = Resize("Car");
    GetInto("Sedan");
    // Turned by 180 degrees, the car drives towards negative z, to the wall 22 m off.
    Find("Sedan").GetTransform().SetPositionAndRotation({-31, 0.2f, 0}, engine::FromEuler({0, 180, 0}));
    RunSeconds(1);
    Hold("w", 7);
    // At size 2.5 the car's origin stops at -22 + 5.25 = -16.75, give or take 0.4.
    EXPECT_NEAR(PositionOf("Sedan").z, WallZ + 2.1f * size, 0.4f);
    EXPECT_GT(Find("Sedan").GetTransform().Up().y, 0.95f);

    Hold("x", 1);
    EXPECT_TRUE(Find("Player/Model").IsActive());
    EXPECT_NEAR(PositionOf("Player").y, 0, 0.05f);
}

TEST_P(SizesTest, TheHelicopterTakesOffAndLands) {
    Resize("Helicopter");
    GetInto("Helicopter");
    Hold("shift", 4);
    EXPECT_GT(PositionOf("Helicopter").y, 8);
    Hold("space", 15);
    EXPECT_NEAR(PositionOf("Helicopter").y, 0, 0.2f);
    EXPECT_GT(Find("Helicopter").GetTransform().Up().y, 0.99f);
}

INSTANTIATE_TEST_SUITE_P(AtBothEnds, SizesTest, testing::Bool());

}
