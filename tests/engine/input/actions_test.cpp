/*
 * Feeds made-up device input to the actions of the game's own asset and checks which events they
 * raise, frame by frame. A test picks actions to watch, feeds keys, touches, sticks or mouse
 * motion, and then runs a frame, after which the recorded texts are compared in order. The devices
 * are reached through one shared accessor, so what a test holds down stays down until it is
 * released. Pointer capture is checked through both its flag and the position that the mouse
 * control reports.
 */
#include "engine/input/action_asset.h"
#include "engine/input/input_devices.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Enables the whole asset before each test and collects the events of watched actions as text.
// Actions that nobody watches still run but leave no trace in the list.
class ActionsTest : public test::WorldTest {
protected:
    ActionsTest() { asset.Enable(); }

    // Records each event of the action as its phase and two numbers, such as "performed -0.71
    // 0.71". The listeners write into this fixture, so one list shows the order of events across
    // all watched actions.
    void Watch(std::string_view map, std::string_view name) {
        InputAction& action = asset.FindMap(map).FindAction(name);
        const auto note = [this](const char* phase) {
            return [this, phase](const ActionContext& context) {
                // Adding 0 turns a negative zero into a plain one, which would otherwise print as
                // "-0". Two significant digits are enough to turn 0.7071 into 0.71.
                heard.push_back(fmt::format("{} {:.2g} {:.2g}", phase, context.value.x + 0, context.value.y + 0));
            };
        };
        action.started.Add(note("started"));
        action.performed.Add(note("performed"));
        action.canceled.Add(note("canceled"));
    }

    static void Key(const std::string& name, bool isDown) {
        Devices().FeedButton(Devices().GetControl("<Keyboard>/" + name), isDown);
    }

    // Hands over everything heard since the last call, including events raised outside a frame,
    // and leaves the list empty for the next expectation.
    std::vector<std::string> HeardInFrame() {
        RunFrames();
        return std::exchange(heard, {});
    }

    ActionAsset asset{ReadFile(Assets().FindFile("input/actions.json"))};
    std::vector<std::string> heard;
};

TEST_F(ActionsTest, ButtonIsPressedByMagnitudeAndFollowsTheLatestOfTwoKeys) {
    Watch("Car", "Steer");
    Key("a", true);
    // The value is negative, yet the action starts, because its size counts and not its sign.
    EXPECT_THAT(HeardInFrame(), ElementsAre("started -1 0", "performed -1 0"));
    Key("d", true);
    // With both keys down the later one decides; the two do not cancel out to 0. Releasing it
    // brings back the one still held.
    EXPECT_THAT(HeardInFrame(), ElementsAre("performed 1 0"));
    Key("d", false);
    EXPECT_THAT(HeardInFrame(), ElementsAre("performed -1 0"));
    Key("a", false);
    EXPECT_THAT(HeardInFrame(), ElementsAre("canceled 0 0"));
}

TEST_F(ActionsTest, ATapWithinOneFrameIsNotLost) {
    Watch("Player", "Sprint");
    Key("rightShift", true);
    Key("rightShift", false);
    // Both changes were fed before the frame, so the press is shown first and the release is put
    // off to the next frame.
    EXPECT_THAT(HeardInFrame(), ElementsAre("started 1 0", "performed 1 0"));
    EXPECT_THAT(HeardInFrame(), ElementsAre("canceled 0 0"));

    Devices().FeedTouch(3, {5, 5});
    Devices().FeedTouch(3, {9, 5});
    Devices().FeedTouchEnd(3);
    // The three feeds are likewise spread out, one phase a frame, and the slot is empty again in
    // the fourth.
    for (const auto phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended, TouchPhase::None}) {
        RunFrames();
        EXPECT_EQ(Devices().Touches()[3].phase, phase);
    }
}

TEST_F(ActionsTest, TheStrongestBindingWinsAndLosingFocusReleasesAll) {
    Watch("Player", "Move");
    Devices().FeedOnScreen(Devices().GetControl("<Gamepad>/leftStick"), {0.5f, 0, 0});
    EXPECT_THAT(HeardInFrame(), ElementsAre("started 0.5 0", "performed 0.5 0"));
    Key("w", true);
    Key("a", true);
    // The keys are handled one by one, so the first alone already beats the stick at 0.5. Together
    // they give a diagonal of length 1, each part being 1 / √2 = 0.71.
    EXPECT_THAT(HeardInFrame(), ElementsAre("performed 0 1", "performed -0.71 0.71"));
    EXPECT_THAT(HeardInFrame(), IsEmpty());

    Devices().SetTyping(true);
    // While text is typed the keys do not count, which leaves the stick as the strongest.
    EXPECT_THAT(HeardInFrame(), ElementsAre("performed 0.5 0"));
    Devices().SetTyping(false);
    Devices().ReleaseAll();
    // Only the last event matters here, as letting go of several controls may pass through other
    // values.
    EXPECT_EQ(HeardInFrame().back(), "canceled 0 0");
}

TEST_F(ActionsTest, TheMouseLooksWhileItsRightButtonIsHeldWithItsPointerCaptured) {
    Watch("Camera", "Look");
    const Control& delta = Devices().GetControl("<Mouse>/delta");
    const Control& position = Devices().GetControl("<Mouse>/position");
    const Control& rightButton = Devices().GetControl("<Mouse>/rightButton");
    Devices().Feed(position, {100, 200, 0});
    Devices().Feed(delta, {5, 0, 0});
    EXPECT_THAT(HeardInFrame(), IsEmpty());

    // Motion that came before the press, in the same frame, turns nothing.
    Devices().Feed(delta, {-300, 150, 0});
    Devices().FeedButton(rightButton, true);
    EXPECT_THAT(HeardInFrame(), IsEmpty());
    EXPECT_TRUE(Devices().IsPointerCaptured());

    // Deltas add up within a frame and return to zero; the pointer stays where the button went down.
    Devices().Feed(delta, {3, 0, 0});
    Devices().Feed(position, {900, 200, 0});
    Devices().Feed(delta, {4, 1, 0});
    EXPECT_THAT(HeardInFrame(), ElementsAre("started 7 1", "performed 7 1"));
    EXPECT_EQ(position.Value(), Vector3(100, 200, 0));
    EXPECT_THAT(HeardInFrame(), ElementsAre("canceled 0 0"));

    // Letting go in mid-motion stops the look at once.
    Devices().Feed(delta, {6, 0, 0});
    EXPECT_THAT(HeardInFrame(), ElementsAre("started 6 0", "performed 6 0"));
    Devices().Feed(delta, {6, 0, 0});
    Devices().FeedButton(rightButton, false);
    Devices().Feed(position, {900, 200, 0});
    // The motion of 6 fed before the release is dropped with it, so no "performed" precedes the
    // end.
    EXPECT_THAT(HeardInFrame(), ElementsAre("canceled 0 0"));
    EXPECT_FALSE(Devices().IsPointerCaptured());
    EXPECT_EQ(position.Value(), Vector3(900, 200, 0));

    // Within a frame, only what follows the press counts.
    Devices().Feed(delta, {9, 0, 0});
    Devices().FeedButton(rightButton, true);
    Devices().Feed(delta, {2, -1, 0});
    Devices().Feed(delta, {1, 0, 0});
    EXPECT_THAT(HeardInFrame(), ElementsAre("started 3 -1", "performed 3 -1"));
}

TEST_F(ActionsTest, ThePointerIsCapturedByTheButtonThatLooksWhileItsActionIsEnabled) {
    const Control& position = Devices().GetControl("<Mouse>/position");
    const Control& rightButton = Devices().GetControl("<Mouse>/rightButton");
    const Control& middleButton = Devices().GetControl("<Mouse>/middleButton");
    // Returns where the pointer is after an attempt to move it: the new x if it is free, the old
    // one if it is captured.
    const auto pointAt = [&](float x) {
        Devices().Feed(position, {x, 200, 0});
        RunFrames();
        return position.Value().x;
    };

    // Where nothing looks around, as in the menu, the right button leaves the pointer free; once Look is enabled, the
    // button that is held captures it.
    asset.FindMap("Camera").Disable();
    Devices().FeedButton(rightButton, true);
    EXPECT_EQ(pointAt(100), 100);
    EXPECT_FALSE(Devices().IsPointerCaptured());
    asset.FindMap("Camera").Enable();
    // No frame has run since the map was enabled, so the capture follows the state of the actions
    // at once.
    EXPECT_TRUE(Devices().IsPointerCaptured());
    EXPECT_EQ(pointAt(900), 100);
    asset.Disable();
    EXPECT_FALSE(Devices().IsPointerCaptured());

    // Another button bound to look takes the capture with it, and an asset that is gone captures nothing.
    {
        ActionAsset middle(R"({"name": "Middle", "maps": [{"name": "Camera",
            "actions": [{"name": "Look", "type": "Value"}],
            "bindings": [{"action": "Look", "path": "WhileHeld", "isComposite": true},
                         {"action": "Look", "path": "<Mouse>/middleButton", "name": "button", "isPartOfComposite": true},
                         {"action": "Look", "path": "<Mouse>/delta", "name": "value", "isPartOfComposite": true}]}]})");
        middle.Enable();
        // The right button is still down from above, but the only enabled look now asks for the
        // middle one.
        EXPECT_EQ(pointAt(500), 500);
        EXPECT_FALSE(Devices().IsPointerCaptured());
        Devices().FeedButton(middleButton, true);
        EXPECT_EQ(pointAt(700), 500);
        EXPECT_TRUE(Devices().IsPointerCaptured());
    }
    EXPECT_FALSE(Devices().IsPointerCaptured());
}

TEST_F(ActionsTest, OnlyActionsWithTheInitialCheckSeeWhatIsHeldWhenEnabled) {
    Watch("Player", "Jump");
    Watch("Helicopter", "Lift");
    // Disabled before the key goes down, so that the key is already held when the actions come
    // back.
    asset.Disable();
    Key("space", true);
    EXPECT_THAT(HeardInFrame(), IsEmpty());
    asset.Enable();
    // Both actions are watched, but only the lift reports the held key; the jump stays silent
    // until a new press.
    EXPECT_THAT(HeardInFrame(), ElementsAre("started -1 0", "performed -1 0"));
    asset.Disable();
    // The list is read without running a frame, because disabling cancels the action within the
    // call.
    EXPECT_THAT(heard, ElementsAre("canceled 0 0"));
}

}
}
