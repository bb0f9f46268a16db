/*
 * Checks the lamp logic of SedanCarLights alone, with nothing but the sedan's model loaded and no
 * car driving it. The tests call the switches directly, let frames pass so that the fade and blink
 * routines can run, and then read the lamp colours back as levels from 0 to 1. Fades run at four a
 * second, so the waits of 0.3 s outlast the 0.25 s that a full one takes.
 */
#include <algorithm>

#include "tests/support/world_test.h"
#include "vehicles/lights/sedan_car_lights.h"
#include "vehicles/registration.h"

namespace Logic::Vehicle::Car {
namespace {

/// The lamps of the player's car.
class LightsTest : public test::WorldTest {
protected:
    LightsTest() {
        RegisterVehicleTypes();
        LoadObjects(R"([{"template": "templates/vehicles/sedan/model"}])");
        lights = First<SedanCarLights>();
    }

    /// 0 is off and 1 is on.
    float Level(LightType type, LightSide side = LightSide::Rear) const {
        // Just the first lamp of the group is read, and at() throws if the group is empty.
        const CarLightObject lamp = lights->GetLights(type, side).at(0);
        return lamp.CurrentColor().r / lamp.onColor.r;
    }

    /// Which sides blink, once the fades are over. Two sides must be in step.
    std::string Blinking() {
        RunSeconds(0.3);
        std::vector<float> left, right;
        // Both sides are sampled in the same frame, so the two lists can be compared entry by
        // entry for their phase.
        for (int frame = 0; frame < 32; ++frame) {
            RunFrames();
            left.push_back(Level(LightType::Warning, LightSide::Left));
            right.push_back(Level(LightType::Warning, LightSide::Right));
        }
        const auto show = [](const std::vector<float>& levels, const char* name) {
            const auto [low, high] = std::ranges::minmax(levels);
            // A blinking side must reach exactly 0 and exactly 1. One that never goes dark, or
            // peaks in between, shows as "?" and fails its row.
            return std::string(low != 0 ? "?" : high == 1 ? name : high == 0 ? "" : "?");
        };
        const std::string sides = show(left, "L") + show(right, "R");
        // Equal lists mean one common blink, "LR". Lists that differ mean two separate blinks, "L,
        // R".
        return sides == "LR" && left != right ? "L, R" : sides;
    }

    engine::Ref<SedanCarLights> lights;
};

TEST_F(LightsTest, IndicatorsAndTheHazardFollowTheirSwitches) {
    // l and r leave the other side alone, L and R switch it off, H is the hazard. Each row goes on from the last.
    const std::pair<std::string, std::string> rows[] = {
        {"L", "L"},  {"R", "R"}, {"R", ""},  {"H", "LR"},   {"L", "L"}, {"L", ""},  {"HR", "R"},
        {"H", "LR"}, {"H", ""},  {"r", "R"}, {"l", "L, R"}, {"R", "L"}, {"rH", ""},
    };
    // The keys of one row are applied with no frame between them. In "HR" the right switch narrows
    // the hazard to its own side, while after "l" it finds the right side on by itself and ends
    // it, leaving "L". In "rH" both sides are already on, so the hazard switch ends both.
    for (const auto& [keys, expected] : rows) {
        for (const char key : keys) {
            if (key == 'H') lights->ToggleWarning();
            if (key == 'L' || key == 'l') lights->ToggleLeftWarning(key == 'L');
            if (key == 'R' || key == 'r') lights->ToggleRightWarning(key == 'R');
        }
        EXPECT_EQ(Blinking(), expected) << keys;
    }
}

TEST_F(LightsTest, EveryBrakeCallRestartsTheFadeAndReverseKeepsTheBrakeLampsOff) {
    constexpr float Step = 4.0f / 60;
    lights->ToggleBrake(1);
    RunFrames(4);
    // One step is made in the call itself and one in each of the four frames, so the level is 5 *
    // 4 / 60 = 0.333.
    EXPECT_NEAR(Level(LightType::Brake), 5 * Step, 1e-4);
    lights->ToggleBrake(0);
    RunFrames(2);
    // The new fade starts from the level reached and removes a share of it: three steps take 0.2,
    // so 0.333 * 0.8 = 0.267.
    EXPECT_NEAR(Level(LightType::Brake), 5 * Step * (1 - 3 * Step), 1e-4);
    lights->ToggleBrake(500);
    RunSeconds(0.3);
    EXPECT_EQ(Level(LightType::Brake), 1);
    EXPECT_TRUE(Find("Model/BrakeLight").IsActive());

    lights->SetGear(0);
    RunSeconds(0.3);
    EXPECT_EQ(Level(LightType::Reverse), 1);
    EXPECT_EQ(Level(LightType::Brake), 0);
    // A brake call made in reverse is dropped, not kept: the lamps stay dark after the shift to
    // gear 1.
    lights->ToggleBrake(500);
    lights->SetGear(1);
    RunSeconds(0.3);
    EXPECT_EQ(Level(LightType::Reverse), 0);
    EXPECT_EQ(Level(LightType::Brake), 0);
}

TEST_F(LightsTest, TheBackLightsAreOnWithTheFrontOrTheHeadLights) {
    const auto expectBack = [&](float level) {
        RunSeconds(0.3);
        EXPECT_EQ(Level(LightType::Light), level);
    };
    lights->ToggleFogLights();
    expectBack(0);
    lights->ToggleHeadLight();
    expectBack(1);
    // The front lights go on before the head lights go off, so one of the two is on throughout.
    lights->ToggleFrontLight();
    lights->ToggleHeadLight();
    expectBack(1);
    EXPECT_TRUE(Find("Model/FrontLight").IsActive() && Find("Model/FogLight").IsActive());
    EXPECT_FALSE(Find("Model/HeadLight").IsActive());
    lights->ToggleFrontLight();
    expectBack(0);

    // The fog lights are still on here, so disabling the component has to switch them off.
    lights->SetEnabled(false);
    EXPECT_FALSE(Find("Model/FogLight").IsActive());
}

TEST_F(LightsTest, ALampWithoutARendererWarnsOnceForEachRoutine) {
    engine::Destroy(lights->GetLights(LightType::Brake, LightSide::Rear).at(0).renderer);
    // A frame passes so that the renderer is gone before the routines start.
    RunFrames();
    lights->ToggleBrake(1);
    lights->StartRoutine(lights->FadeLights(true, LightType::Brake, LightSide::Rear));
    // With the routine behind ToggleBrake this makes three, and the second that follows must bring
    // three warnings, not one for each frame.
    lights->StartRoutine(lights->BlinkLights(LightType::Brake, LightSide::Rear));
    RunSeconds(1);
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>(3, "Renderer was null"));
    EXPECT_TRUE(Find("Model/BrakeLight").IsActive());
}

}
}
