/*
 * Feeds made-up SDL events to the input feed and the frame loop, and checks what the game's
 * devices and signals make of them. Events are taken first and a frame is run after them, and only
 * then are the controls read. The window is offscreen, and the game pad is one of SDL's virtual
 * ones, so no hardware is needed.
 */
#include <chrono>

#include "engine/platform/frame_loop.h"
#include "engine/platform/input_feed.h"
#include "engine/platform/screen.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

class WindowTest : public test::WorldTest {
protected:
    Window window{"Test", ScreenSize(), WindowKind::Offscreen};
};

class InputFeedTest : public WindowTest {
protected:
    // Without this hint SDL drops joystick events while none of the program's windows has the
    // focus.
    InputFeedTest() { SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1"); }

    /// Hands over this event and those that SDL has, and runs a frame.
    void Send(SDL_Event event = {}) {
        // The given event goes first, then whatever SDL has queued, which reuses the same
        // variable. Called without an event, it passes on an empty one and serves to drain the
        // queue.
        do feed.Take(event);
        while (SDL_PollEvent(&event) != 0);
        RunFrames();
    }

    static SDL_Event Key(SDL_Scancode position, SDL_Keycode letter = 0) {
        return {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {position, letter}}};
    }

    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x = 0, float y = 0) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
    }

    static Vector3 ValueOf(std::string_view path) { return Devices().GetControl(path).Value(); }

    InputFeed feed{window};
};

TEST_F(InputFeedTest, EveryKeyHasAPosition) {
    for (int position = SDL_SCANCODE_A; position < SDL_NUM_SCANCODES; ++position) {
        feed.Take(Key(static_cast<SDL_Scancode>(position)));
    }
    RunFrames();
    for (const Control& control : Devices().Controls()) {
        // Every scancode is down at once, so a keyboard control that none of them reaches fails
        // here, and so does a control of another device that one of them presses.
        EXPECT_EQ(control.IsPressed(), control.GetDevice() == Device::Keyboard) << control.Path();
    }
}

TEST_F(InputFeedTest, KeysGoByPositionAndAreReleasedWithTheFocus) {
    // The letter is an Arabic one, as on another layout, but the position alone decides the
    // control.
    Send(Key(SDL_SCANCODE_W, U'ص'));
    EXPECT_EQ(ValueOf("<Keyboard>/w").x, 1);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(ValueOf("<Keyboard>/w").x, 0);
}

TEST_F(InputFeedTest, TheMouseCountsFromTheBottomLeft) {
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 19, .xrel = 3, .yrel = 4}});
    // The centre of the pixel counts, and y is turned round: 720 - 19 - 0.5 = 700.5. The movement
    // in y changes its sign for the same reason.
    EXPECT_EQ(ValueOf("<Mouse>/position"), Vector3(100.5f, 700.5f, 0));
    EXPECT_EQ(ValueOf("<Mouse>/delta"), Vector3(3, -4, 0));
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}});
    EXPECT_EQ(ValueOf("<Mouse>/rightButton").x, 1);
}

TEST_F(InputFeedTest, AFingerKeepsItsSlotAndANewOneTakesTheLowest) {
    const auto& touches = Devices().Touches();
    Send(Finger(SDL_FINGERDOWN, 70));
    Send(Finger(SDL_FINGERDOWN, 71));
    Send(Finger(SDL_FINGERUP, 70));
    Send(Finger(SDL_FINGERMOTION, 71, 0.5f, 0.25f));
    EXPECT_FALSE(touches[0].IsDown());
    // SDL gives fractions of the window from the top left: 0.5 * 1280 = 640 and (1 - 0.25) * 720 =
    // 540. Finger 71 stays in slot 1 although slot 0 is free.
    EXPECT_EQ(touches[1].position, Vector2(640, 540));
    Send(Finger(SDL_FINGERDOWN, 72));
    EXPECT_TRUE(touches[0].IsDown());
}

TEST_F(InputFeedTest, APadIsNoJoystickAndLetsGoWhenUnplugged) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    Send();
    // SDL finds a joystick by its instance only once it is open, so a null here means that the
    // feed did not open the pad.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(pad, nullptr);

    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_RIGHTX, 3000);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
    Send();
    // SDL counts a stick's y downwards, so the lowest value is fully up.
    EXPECT_EQ(ValueOf("<Gamepad>/leftStick"), Vector3(0, 1, 0));
    EXPECT_EQ(ValueOf("<Gamepad>/rightStick"), Vector3()) << "That is within the dead zone.";
    EXPECT_EQ(ValueOf("<Gamepad>/dpad"), Vector3(-1, 0, 0));
    EXPECT_EQ(ValueOf("<Joystick>/stick"), Vector3());

    SDL_JoystickDetachVirtual(index);
    Send();
    EXPECT_EQ(ValueOf("<Gamepad>/leftStick"), Vector3());
}

TEST_F(WindowTest, TheLoopKeepsUnderItsRateAndPassesTheSystemsSignalsOn) {
    int lowMemorySignals = 0;
    int focusSignals = 0;
    world->lowMemory.Add([&] { ++lowMemorySignals; });
    world->focusLost.Add([&] { ++focusSignals; });
    Time().SetTargetFrameRate(50);
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    RunFrameLoop(window, [&] {
        // The fifth frame asks to quit instead of reporting low memory, and the events queued
        // behind that request are not passed on. That leaves four frames' worth of signals.
        const bool isLast = ++frames == 5;
        for (SDL_Event event :
             {SDL_Event{.type = isLast ? SDL_QUIT : SDL_APP_LOWMEMORY}, SDL_Event{.type = SDL_APP_WILLENTERBACKGROUND},
              SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}},
              SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_GAINED}}}) {
            SDL_PushEvent(&event);
        }
    });
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(lowMemorySignals, 4);
    EXPECT_EQ(focusSignals, 2 * 4) << "for going to the background and for losing the focus";
    // Five frames at 50 a second take at least 5 * 20 ms.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

}
}
