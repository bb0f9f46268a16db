/*
 * Feeds touches and mouse input to loaded controls and checks clicks, values and positions on a
 * 1280 by 720 screen. Touch with a new finger presses, a further Touch with the same finger moves
 * it, and Lift releases it. Their effect on the canvas can be checked straight away, while values
 * that on-screen controls send to devices are read after a frame. Button tests share one counter,
 * filled by CountClicks and read and cleared by ClicksOfTap.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/pointer/pointer_trigger.h"
#include "tests/engine/canvas/canvas_test.h"

namespace engine {
namespace {

class Pointers : public test::CanvasTest {
protected:
    void CountClicks(const std::string& path) {
        // Buttons counted in the same test add to the same number, so a test with two of them
        // tells them apart by reading after each tap.
        Get<Button>(path).onClick.AddListener([this] { ++clicks; });
    }

    int ClicksOfTap(const std::string& path) {
        Tap(path);
        // Resets the counter, so that the next tap is judged on its own.
        return std::exchange(clicks, 0);
    }

    // Buttons carry their state in x, sticks use x and y.
    static Vector3 ValueOf(std::string_view control) { return Devices().GetControl(control).Value(); }

    int clicks = 0;
};

TEST_F(Pointers, ButtonFiresOnlyWhenItIsReachedAndUnlocked) {
    LoadUi(
        R"([{"name": "Group", "rect": {}, "components": [{"type": "CanvasGroup"}], "children": [{"template": "templates/ui/button"}]},
               {"name": "Cover", "active": false, "rect": {"sizeDelta": [50, 50]}, "components": [{"type": "Image", "color": "#00000000"}]}])");
    const std::string path = "Group/Button";
    CountClicks(path);
    auto& button = Get<Button>(path);
    auto& group = Get<CanvasGroup>("Group");
    // Each entry puts one obstacle up or takes it away. Cover has a fully transparent image but
    // still catches the tap, and the group scaled to zero leaves nothing to hit.
    const std::function<void(bool)> obstacles[] = {
        [&](bool is) { Find("Ui/Cover").SetActive(is); },
        [&](bool is) { button.SetInteractable(!is); },
        [&](bool is) { button.SetEnabled(!is); },
        [&](bool is) { group.interactable = !is; },
        [&](bool is) { group.blocksRaycasts = !is; },
        [&](bool is) { group.GetTransform().SetLocalScale(Vector3(is ? 0 : 1)); },
    };
    for (const auto& obstacle : obstacles) {
        obstacle(true);
        // The index names the failing obstacle. It relies on the loop variable being a reference
        // into the array; a copy would have another address.
        EXPECT_EQ(ClicksOfTap(path), 0) << &obstacle - obstacles;
        // Taking the obstacle away must restore the click, which also leaves the next one to act
        // alone.
        obstacle(false);
        EXPECT_EQ(ClicksOfTap(path), 1) << &obstacle - obstacles;
    }

    // A group of the button's own that ignores its parents frees it from both locks above it.
    group.interactable = group.blocksRaycasts = false;
    button.Owner().AddComponent<CanvasGroup>().ignoreParentGroups = true;
    EXPECT_EQ(ClicksOfTap(path), 1);

    // A press that slides off before it is lifted does not count as a click.
    Touch(0, BoundsOf(path).Center());
    Touch(0, {10, 10});
    Lift(0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointers, MouseClicksTheCanvasOfHighestOrder) {
    // Back comes later in the hierarchy, so only the sort order of Ui lets the button win.
    LoadObjects(R"([
        {"name": "Ui", "rect": {}, "components": [{"type": "Canvas", "sortOrder": 1}], "children": [{"template": "templates/ui/button"}]},
        {"name": "Back", "rect": {}, "components": [{"type": "Canvas"}, {"type": "Image"}]}])");
    CountClicks("Button");
    Devices().Feed(Devices().GetControl("<Mouse>/position"), {640, 360, 0});
    // Press and release are both fed before a frame runs; such a quick click must not get lost.
    for (const bool isDown : {true, false}) Devices().FeedButton(Devices().GetControl("<Mouse>/leftButton"), isDown);
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, SelectionMovesWithPressesAndStaysOtherwise) {
    LoadUi(R"([{"template": "templates/ui/choice_button", "name": "A"},
               {"template": "templates/ui/choice_button", "name": "B", "rect": {"anchoredPosition": [0, 100]}}])");
    Get<Button>("A").Select();
    // Nothing lies at this spot, and a press on empty space leaves the selection alone.
    Tap(Vector2(5, 5));
    EXPECT_TRUE(Find("Ui/A/Selected").IsActive());
    Tap("B");
    EXPECT_FALSE(Find("Ui/A/Selected").IsActive());
    EXPECT_TRUE(Find("Ui/B/Selected").IsActive());
}

TEST_F(Pointers, EachFingerHoldsItsOwnControl) {
    LoadUi(R"([{"name": "Stick", "rect": {"anchoredPosition": [-400, 0], "sizeDelta": [200, 200]},
                "components": [{"type": "Image"}, {"type": "OnScreenStick", "controlPath": "<Gamepad>/leftStick", "movementRange": 80}]},
               {"name": "Pedal", "rect": {"anchoredPosition": [400, 0], "sizeDelta": [100, 100]},
                "components": [{"type": "Image"}, {"type": "OnScreenButton", "controlPath": "<Keyboard>/w"}]}])");
    // The stick's centre is at 640 - 400 = 240, so this press is 40 to the right of it: half of
    // the range of 80.
    Touch(0, {280, 360});
    Touch(1, {1040, 360});
    RunFrames();
    EXPECT_EQ(ValueOf("<Gamepad>/leftStick"), Vector3(0.5f, 0, 0));
    EXPECT_EQ(ValueOf("<Keyboard>/w").x, 1);

    // Neither a finger that strays over the pedal nor a second one on it takes it from the first.
    Touch(0, {1040, 360});
    Touch(2, {1040, 360});
    Lift(2);
    RunFrames();
    EXPECT_EQ(ValueOf("<Gamepad>/leftStick"), Vector3(1, 0, 0));
    Lift(0);
    RunFrames();
    EXPECT_EQ(ValueOf("<Gamepad>/leftStick"), Vector3());
    EXPECT_EQ(ValueOf("<Keyboard>/w").x, 1);

    // A control destroyed while held has to release its key, or the key would stay down with
    // nobody left to lift it.
    Destroy(Find("Ui/Pedal"));
    RunFrames(2);
    EXPECT_EQ(ValueOf("<Keyboard>/w").x, 0);
    Lift(1);
}

TEST_F(Pointers, HidingAHeldObjectReleasesItWithoutAClick) {
    LoadUi(R"([{"template": "templates/ui/button", "components": [{"type": "PointerTrigger", "entries": [
                  {"eventType": "PointerDown", "callback": [["../Lamp.SetActive", true]]},
                  {"eventType": "PointerUp", "callback": [["../Lamp.SetActive", false]]}]}]},
               {"name": "Lamp", "active": false}])");
    CountClicks("Button");
    Touch(0, {640, 360});
    EXPECT_TRUE(Find("Ui/Lamp").IsActive());
    // Hiding the button raises PointerUp although the finger is still down, which puts the lamp
    // out.
    Find("Ui/Button").SetActive(false);
    RunFrames();
    EXPECT_FALSE(Find("Ui/Lamp").IsActive());
    // The button is back under the finger before the lift, yet the press ended with the hiding, so
    // no click may follow.
    Find("Ui/Button").SetActive(true);
    Lift(0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Pointers, SliderFollowsTheFingerInEitherDirection) {
    LoadUi(
        R"([{"template": "templates/ui/slider", "rect": {"sizeDelta": [440, 64]}, "edit": {":Slider": {"minValue": 10, "maxValue": 30}}}])");
    auto& slider = Get<Slider>("Slider");
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float value) { values.push_back(value); });
    // The track runs from 440 to 840, 20 pixels a unit: 540 gives 15 and 740 gives 25. 1200 is cut
    // to 30, and 1250 changes nothing, so it raises no event.
    for (const float x : {540.0f, 740.0f, 1200.0f, 1250.0f}) Touch(0, {x, 360});
    Lift(0);
    slider.SetDirection(SliderDirection::RightToLeft);
    slider.SetWholeNumbers(true);
    // Counted from the right, (840 - 744) / 20 = 4.8 above 10 is 14.8, rounded to 15. The handle
    // then snaps to 840 - 100 = 740, not to the finger.
    Tap(Vector2(744, 360));
    EXPECT_EQ(BoundsOf("Slider/Track/Handle").Center().x, 740);
    EXPECT_THAT(BoundsOf("Slider/Track/Fill"), test::IsRect(740, 354, 100, 12));

    // The silent change is missing from the list below, but lowering the maximum under the value
    // cuts it to 18 and does report it.
    slider.SetValueSilently(20);
    slider.SetMaxValue(18);
    EXPECT_THAT(values, testing::ElementsAre(15, 25, 30, 15, 18));
}

TEST_F(Pointers, ScrollViewTakesOverASlippingPressAndHidesWhatIsOutside) {
    LoadUi(
        R"([{"template": "templates/ui/scroll_view", "rect": {"sizeDelta": [300, 100]}, "edit": {"Viewport/Content": {"children": [
        {"template": "templates/ui/button", "name": "A"}, {"template": "templates/ui/button", "name": "B"}, {"template": "templates/ui/button", "name": "C"}]}}}])");
    const std::string first = "ScrollView/Viewport/Content/A", last = "ScrollView/Viewport/Content/C";
    CountClicks(first);
    CountClicks(last);
    auto& view = Get<ScrollView>("ScrollView");
    // C starts below the visible part, so a tap at its place must not reach it.
    EXPECT_EQ(ClicksOfTap(last), 0);

    Touch(0, {640, 350});
    // A slip of 5 pixels is still a click and does not scroll.
    Touch(0, {640, 355});
    Lift(0);
    EXPECT_EQ(std::exchange(clicks, 0), 1);
    EXPECT_EQ(view.VerticalPosition(), 1);

    Touch(0, {640, 350});
    // 30 pixels are enough for the view to take the press away from the button, so lifting no
    // longer clicks.
    Touch(0, {640, 380});
    EXPECT_EQ(view.VerticalPosition(), 0.75f);
    Lift(0);
    // The content glides on after the finger has left, past the 0.75 where it was let go.
    RunSeconds(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(view.VerticalPosition(), 0.7f);

    // The wheel acts on what lies under the mouse, so the mouse is put over the view first.
    Devices().Feed(Devices().GetControl("<Mouse>/position"), {640, 360, 0});
    Devices().Feed(Devices().GetControl("<Mouse>/scroll"), {0, -10, 0});
    RunFrames();
    // The view spans 310 to 410 vertically. At either end of the scroll an 8 pixel margin remains:
    // 318 here, 402 at the top.
    EXPECT_NEAR(BoundsOf(last).y, 318, 0.01f);
    EXPECT_EQ(ClicksOfTap(last), 1);
    view.SetVerticalPosition(1);
    EXPECT_NEAR(BoundsOf(first).Max().y, 402, 0.01f);
}

}
}
