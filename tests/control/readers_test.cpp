/*
 * Feeds simulated keys, touches and tilt to the input devices and checks what the input readers
 * raise on their event channels. The fixture loads the input template, Record listens on a
 * channel, and a frame has to run before a fed value is looked for. The steering wheel test feeds
 * touches in the same way and listens to the wheel's own event.
 */
#include "control/input/car_input_reader.h"
#include "control/input/car_ui_steering_wheel.h"
#include "control/input/input_manager.h"
#include "tests/control/control_test.h"

namespace {

using namespace Logic::Global;
using namespace Logic::Input;
using engine::Assets;
using engine::Devices;
using engine::Vector2;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ReadersTest : public test::ControlTest {
protected:
    ReadersTest() { LoadObjects(R"([{"template": "templates/input"}])"); }

    /// The values that the channel is raised with from now on.
    template <class T>
    std::vector<T>& Record(const std::string& key) {
        // The listener shares ownership of the list, so the returned reference stays valid for as
        // long as the channel holds the listener.
        const auto values = std::make_shared<std::vector<T>>();
        Assets().Load<EventChannel<T>>(key)->eventChannel.Add([values](const T& value) { values->push_back(value); });
        return *values;
    }
};

TEST_F(ReadersTest, AKeyRaisesInEveryMapThatBindsItEachInItsOwnWay) {
    const auto& jump = Record<bool>("input/player#jump");
    const auto& handBrake = Record<bool>("input/car#handBrake");
    const auto& lift = Record<float>("input/helicopter#lift");
    Key("space", true);
    Key("space", false);
    // A press raises jump twice, false and then true, but the hand brake once. Lift reads the same
    // key as -1 and returns to 0 on release.
    EXPECT_THAT(jump, ElementsAre(false, true, false));
    EXPECT_THAT(handBrake, ElementsAre(true, false));
    EXPECT_THAT(lift, ElementsAre(-1, -1, 0));
}

TEST_F(ReadersTest, EachKeyOfAnEventWithoutValueRaisesItsOwnChannelOnce) {
    const std::pair<const char*, const char*> bindings[] = {
        {"shift", "car#nitrous"},   {"e", "car#lWarning"},        {"t", "car#rWarning"}, {"r", "car#warning"},
        {"f", "car#light"},         {"h", "car#headLight"},       {"g", "car#fogLight"}, {"x", "controller#swap"},
        {"c", "camera#changeView"}, {"v", "car#resetOrientation"}};
    std::vector<std::string> raised;
    for (const auto& [key, channel] : bindings) {
        // All channels are listened to before the first key is pressed, so a key that raised a
        // second channel would show. The name is copied, since the loop variable is gone when the
        // listener runs.
        Assets().Load<VoidEventChannel>(std::string("input/") + channel)->eventChannel.Add([&raised, name = channel] {
            raised.emplace_back(name);
        });
    }
    for (const auto& [key, channel] : bindings) {
        Key(key, true);
        Key(key, false);
        EXPECT_THAT(std::exchange(raised, {}), ElementsAre(channel));
    }
}

TEST_F(ReadersTest, TiltSteersOnlyWhileItIsSwitchedOn) {
    const auto& steer = Record<float>("input/car#steer");
    const auto tilt = [&](float x) {
        Devices().Feed(Devices().GetControl("<Accelerometer>/acceleration"), {x, -0.7f, 0});
        RunFrames();
    };
    tilt(0.25f);
    EXPECT_THAT(steer, IsEmpty());
    Assets().Load<CarInputReader>("input/car#reader")->SetReadAccelerator(true);
    tilt(-0.5f);
    EXPECT_THAT(steer, ElementsAre(-0.5f));
}

TEST_F(ReadersTest, OnlyFingersInTheLookAreaTurnTheCamera) {
    auto& look = Record<Vector2>("input/camera#look");
    Devices().FeedTouch(0, {300, 100});
    Devices().FeedTouch(2, {900, 100});
    RunFrames();
    Devices().FeedTouch(0, {310, 100});
    RunFrames();
    // The finger that moved lies outside the look area, so only zero turns may be raised, or none
    // at all.
    EXPECT_THAT(std::exchange(look, {}), testing::Each(Vector2()));

    Devices().FeedTouch(0, {330, 100});
    Devices().FeedTouch(2, {905, 103});
    RunFrames(2);
    // Finger 2 alone counts with its (5, 3), though finger 0 moves by 20 in the same frame. The
    // second frame raises zero, which ends the turn.
    EXPECT_THAT(look, ElementsAre(Vector2(5, 3), Vector2()));
}

TEST_F(ReadersTest, ANewSceneRebindsTheReadersEvenToANewWrapper) {
    const auto& throttle = Record<float>("input/car#throttle");
    InputManager::DisposeInputSystem();
    LoadObjects(R"([{"template": "templates/input"}, {"template": "templates/input"}])");
    EXPECT_THAT(TakeInfos(), Contains("Disabled car inputs"));
    Key("w", true);
    Key("w", false);
    // The template is loaded twice, yet one press and one release raise one value each.
    EXPECT_THAT(throttle, ElementsAre(1, 0));
}

TEST_F(ReadersTest, AnAssetThatLacksAMapLeavesTheReaderUnboundWithOneError) {
    // The fixture has already loaded the input template. After the restart the reader is loaded
    // anew and meets the empty action file.
    Restart();
    WriteData("input/actions.json", R"({"name": "Empty", "maps": []})");
    Assets().LoadAny("input/player#reader");
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Error setting up player input: ")));
}

using SteeringWheelTest = test::ControlTest;

TEST_F(SteeringWheelTest, AddsUpStrokesToItsLimitAndComesToRestWhenLetGo) {
    LoadObjects(R"([{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Wheel", "rect": {"sizeDelta": [300, 300]}, "components": [
            {"type": "Image"}, {"type": "CarUISteeringWheel", "steeringWheel": ".", "lerpSpeed": 20}]}]}])");
    std::vector<float> steer;
    First<Logic::UI::Car::CarUISteeringWheel>().getSteerAngle.AddListener([&](float value) { steer.push_back(value); });
    const auto turnClockwise = [&](int from, int to) {
        for (int angle = from; angle <= to; angle += 10) {
            const float radians = static_cast<float>(angle) * engine::RadiansPerDegree;
            // Angles run clockwise from the top, so 90 puts the finger to the right of the centre.
            // The radius of 100 stays within the wheel, which reaches 150 from its middle.
            Devices().FeedTouch(0, Vector2(640, 360) + 100.0f * Vector2(std::sin(radians), std::cos(radians)));
            RunFrames();
        }
        RunSeconds(1);
    };

    turnClockwise(125, 225);  // Across the bottom; the first stroke only finds the finger.
    // The path is 100 degrees long and may lose one stroke of 10, so 90 to 100 is accepted. The
    // steer value is the angle divided by the limit of 270.
    EXPECT_NEAR(steer.back(), 95.0f / 270, 6.0f / 270);
    // The finger has stayed down since the last call. These strokes add 270 degrees more, which
    // goes past the limit, so the value stops at 1.
    turnClockwise(235, 500);
    EXPECT_NEAR(steer.back(), 1, 1e-3);

    Devices().FeedTouchEnd(0);
    RunSeconds(2);
    EXPECT_NEAR(steer.back(), 0, 1e-4);
    // Drops what the return to the centre raised, so that the last check sees only whether a
    // resting wheel stays silent.
    steer.clear();
    RunSeconds(1);
    EXPECT_THAT(steer, IsEmpty());
}

}
