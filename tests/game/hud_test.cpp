/*
 * Checks the HUD of the loaded city: that its controls stay big, on screen and uncovered in each
 * mode, width and language, and that the gauge, the tuning routine and the message panel behave
 * over time. Every test loads the city for itself, acts through components or button clicks, and
 * runs frames where a result needs them. The two helpers at the top turn objects into screen
 * rectangles and compare these.
 */
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/on_screen_controls.h"
#include "engine/canvas/localization/localized_text.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "game/hud/car_status_ui.h"
#include "game/panels/error.h"
#include "tests/game/city_test.h"
#include "vehicles/car/realistic_car_strategy.h"
#include "world/diagnostics/fps_display.h"

namespace {

using engine::Rect;
using engine::Text;
using Logic::UI::Car::CarStatusUI;

// The shared area runs from the larger minimum to the smaller maximum, and its size is negative on
// an axis where the two are apart. Spans 0 to 10 and 10 to 20 share 10 - 10 = 0, so with no slack
// touching edges do not count.
bool Overlap(const Rect& a, const Rect& b, float slack) {
    const engine::Vector2 shared = glm::min(a.Max(), b.Max()) - glm::max(a.Min(), b.Min());
    return shared.x > slack && shared.y > slack;
}

Rect BoundsOf(const engine::SceneObject& object) {
    return engine::RectTransform::Find(object)->ScreenBounds();
}

using HudTest = test::CityTest;

TEST_F(HudTest, ControlsAreLargeReachableAndLeaveTheMiddleAndTheFrameRateClearOnEveryScreenInBothLanguages) {
    LoadCity();
    First<FPSDisplay>().SetEnabled(true);
    const std::vector<std::vector<const char*>> modes{
        {"Hud/OnFoot", "Hud/OnFoot/Doors/EnterCar", "Hud/OnFoot/Doors/EnterHelicopter"},
        {"Hud/Car", "Hud/Aboard"},
        {"Hud/Helicopter", "Hud/Aboard"}};
    for (const int language : {0, 1}) {
        First<engine::LanguageSwitch>().SetLanguageIndex(language);
        for (const float width : {960.0f, 1280.0f, 1600.0f}) {
            engine::SetScreenSize({width, 720});
            for (const auto& mode : modes) {
                for (const char* path : mode) Find(path).SetActive(true);
                RunFrames();
                // Measured again for each mode, after the frame that follows the new width and
                // mode.
                const Rect frameRate = BoundsOf(Find("Windows/Window"));
                for (const auto& control : Find("Hud").GetComponentsInChildren<engine::Selectable>()) {
                    SCOPED_TRACE(fmt::format("{} at {} in language {}", control->Name(), width, language));
                    const Rect bounds = BoundsOf(control->Owner());
                    EXPECT_GE(std::min(bounds.width, bounds.height),
                              engine::Ref<engine::OnScreenControl>::Cast(control) ? 96 : 64);
                    EXPECT_TRUE(bounds.x >= 0 && bounds.y >= 0 && bounds.Max().x <= width && bounds.Max().y <= 720);
                    // The middle is 360 wide and centred: on a 960 screen it spans x 300 to 660
                    // and y 190 to 590.
                    EXPECT_FALSE(Overlap(bounds, {width / 2 - 180, 190, 360, 400}, 0));
                    EXPECT_FALSE(Overlap(bounds, frameRate, 0));
                    // Something else that takes the hit at the control's centre would leave it
                    // visible but out of reach.
                    EXPECT_TRUE(
                        engine::Use<engine::CanvasSystem>().HitTest(bounds.Center())->IsWithin(control->Owner()));
                }
                for (const char* path : mode) Find(path).SetActive(false);
            }
            for (const char* panel : {"Panels/Menu", "Panels/GodMode", "Panels/Tuning", "Panels/Message"}) {
                Find(panel).SetActive(true);
                RunFrames();
                for (const auto& control : Find(panel).GetComponentsInChildren<engine::Selectable>()) {
                    SCOPED_TRACE(fmt::format("{} of {} at {} in language {}", control->Name(), panel, width, language));
                    EXPECT_FALSE(Overlap(BoundsOf(control->Owner()), BoundsOf(Find("Windows/Window")), 0));
                }
                Find(panel).SetActive(false);
            }
        }
    }
}

TEST_F(HudTest, TheGaugeRoundsToEvenShowsReverseAndCanBeReplaced) {
    LoadCity();
    auto& gauge = First<CarStatusUI>();
    // Halfway between 2 and 3: rounding half up would show 3.
    gauge.SetSpeed(2.5f);
    gauge.SetGear(0);
    gauge.SetRPM(10'000);
    EXPECT_EQ(At<Text>("Hud/Car/Gauge/Gauge/Speed").GetText(), "2");
    EXPECT_EQ(At<Text>("Hud/Car/Gauge/Gauge/Gear").GetText(), "R");
    EXPECT_NEAR(Find("Hud/Car/Gauge/Gauge/Needle").GetTransform().LocalEulerAngles().z, 180, 0.01f);

    gauge.SetCarUIId(engine::Assets().Load<Data::Global::StringVariable>("game/hud#walkIcon"));
    RunFrames(2);
    gauge.SetSpeed(3);
    // One child means that the old gauge went when the new one came.
    ASSERT_EQ(Find("Hud/Car/Gauge").Children().size(), 1u);
    EXPECT_NO_THROW(Find("Hud/Car/Gauge/Door"));
}

TEST_F(HudTest, ASecondTuningPressRestartsTheOneRoutineThatAppliesTheRecord) {
    LoadCity();
    auto& car = First<Logic::Vehicle::Car::RealisticCarStrategy>();
    const auto massOfCar = [] { return At<engine::Rigidbody>("Sedan").Mass(); };
    const float mass = massOfCar();

    // The routine applies the record every 0.1 s of game time, from 0.1 s after the last press.
    Press("Hud/Tools/Tuning");
    RunFrames(4);
    Press("Hud/Tools/Tuning");
    car.CarData()->carMass = mass + 100;
    RunFrames(3);
    // Seven frames after the first press but three after the second: had the first routine lived
    // on, its 0.1 s would be over and the mass changed.
    EXPECT_EQ(massOfCar(), mass);
    RunFrames(4);
    EXPECT_EQ(massOfCar(), mass + 100);
}

TEST_F(HudTest, ALaterMessageGetsItsFullTimeAndMayLockItsCloseButton) {
    LoadCity();
    auto& messages = *Logic::UI::Error::Instance();
    messages.ShowErrorText("یک");
    Press("Panels/Message/Close");
    EXPECT_FALSE(Find("Panels/Message").IsActive());

    RunSeconds(1.5);
    messages.SetCanSkipError(false);
    messages.ShowErrorText("دو");
    // This ends 3.4 s after the first message, whose own timer would have hidden the panel already
    // if closing it had left that running. The second must last between 1.9 and 2.1 s.
    RunSeconds(1.9);
    EXPECT_TRUE(Find("Panels/Message").IsActive());
    EXPECT_EQ(At<Text>("Panels/Message/Text").GetText(), "دو");
    EXPECT_FALSE(At<engine::Button>("Panels/Message/Close").Enabled());
    RunSeconds(0.2);
    EXPECT_FALSE(Find("Panels/Message").IsActive());
}

}
