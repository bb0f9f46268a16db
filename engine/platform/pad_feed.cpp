/*
 * Writes the sticks, hats, buttons and accelerometer that SDL reports into the controls of
 * `Devices()`, each looked up by its path. Devices are opened when SDL announces them, since only
 * an open one sends its input. Stick and d-pad events are merged into `held`, and the whole vector
 * is fed again each time. As `held` is shared, unplugging one device zeroes the controls of all
 * gamepads and joysticks, and those that remain fill them again with their next events.
 */
#include "engine/platform/pad_feed.h"

#include "engine/input/input_devices.h"

namespace engine {
namespace {

// A stick rests within the first distance from its centre, and counts as fully tilted from the second.
constexpr float DeadZone = 0.15f;
constexpr float FullTilt = 0.95f;

void Feed(std::string_view path, Vector3 value) {
    Devices().Feed(Devices().GetControl(path), value);
}

/// SDL's y runs down.
void FeedStick(std::string_view path, Vector2& stick, bool isVertical, Sint16 value) {
    (isVertical ? stick.y : stick.x) = static_cast<float>(isVertical ? -value : value) / SDL_JOYSTICK_AXIS_MAX;
    // `stick` keeps the raw tilt, so that the next event of the other axis does not shape it
    // twice. The length is shaped rather than each axis, which makes the dead zone round: a tilt
    // of 0.55 in any direction gives (0.55 - 0.15) / 0.8 = 0.5.
    Feed(path, {Normalized(stick) * InverseLerp(DeadZone, FullTilt, glm::length(stick)), 0});
}

// Opposite directions cancel out, and a diagonal is no longer than a straight push: up and right
// give about (0.71, 0.71).
void FeedHat(std::string_view path, Uint8 hat) {
    const auto has = [hat](int direction) { return (hat & direction) != 0 ? 1 : 0; };
    Feed(path, Normalized(Vector3(has(SDL_HAT_RIGHT) - has(SDL_HAT_LEFT), has(SDL_HAT_UP) - has(SDL_HAT_DOWN), 0)));
}

// Takes a device index, which serves only for opening; later events, and `Unplug`, name the device
// by its instance id. The handle need not be kept, because SDL finds it again by that id.
void Plug(int index) {
    if (SDL_IsGameController(index)) {
        SDL_GameControllerOpen(index);
    } else {
        SDL_JoystickOpen(index);
    }
}

}

PadFeed::PadFeed() {
    // The game can be played without any of them, so a failure here is none.
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    // This starts the joysticks too, and SDL then announces those already plugged in as added, so
    // no loop opens them here.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        // The first accelerometer that opens is enough; one that fails to open leaves the search
        // going.
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL && SDL_SensorOpen(i)) break;
    }
}

void PadFeed::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_JOYDEVICEADDED: return Plug(event.jdevice.which);
        case SDL_JOYDEVICEREMOVED: return Unplug(event.jdevice.which);
        case SDL_CONTROLLERAXISMOTION: return TakePadAxis(event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return TakePadButton(event.cbutton);
        case SDL_JOYAXISMOTION:
        case SDL_JOYHATMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP: return TakeJoystick(event);
        case SDL_SENSORUPDATE: {
            // SDL gives the force that holds the device up; the game wants the way down.
            const float* force = event.sensor.data;
            // In units of gravity: a phone lying on its back reports about 9.8 along z, which
            // becomes (0, 0, -1).
            return Feed("<Accelerometer>/acceleration", Vector3(force[0], force[1], force[2]) / -SDL_STANDARD_GRAVITY);
        }
        default: return;
    }
}

void PadFeed::TakePadAxis(const SDL_ControllerAxisEvent& event) {
    const bool isVertical = event.axis == SDL_CONTROLLER_AXIS_LEFTY || event.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // SDL numbers the left stick's axes 0 and 1 and the right one's 2 and 3; the triggers come
    // after them and are ignored.
    if (event.axis <= SDL_CONTROLLER_AXIS_LEFTY) {
        FeedStick("<Gamepad>/leftStick", held.leftStick, isVertical, event.value);
    } else if (event.axis <= SDL_CONTROLLER_AXIS_RIGHTY) {
        FeedStick("<Gamepad>/rightStick", held.rightStick, isVertical, event.value);
    }
}

void PadFeed::TakePadButton(const SDL_ControllerButtonEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    const auto feedDirection = [&](Uint8 direction) {
        // The d-pad's buttons are gathered as hat bits, so that `FeedHat` serves both: right (2)
        // pressed while up (1) is held gives 3, and letting go of up leaves 2.
        held.dpad = isDown ? held.dpad | direction : held.dpad & ~direction;
        FeedHat("<Gamepad>/dpad", held.dpad);
    };
    switch (event.button) {
        case SDL_CONTROLLER_BUTTON_A: return Feed("<Gamepad>/buttonSouth", {isDown, 0, 0});
        case SDL_CONTROLLER_BUTTON_B: return Feed("<Gamepad>/buttonEast", {isDown, 0, 0});
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return feedDirection(SDL_HAT_UP);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return feedDirection(SDL_HAT_DOWN);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return feedDirection(SDL_HAT_LEFT);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return feedDirection(SDL_HAT_RIGHT);
        default: return;
    }
}

void PadFeed::TakeJoystick(const SDL_Event& event) {
    // A gamepad reports everything as a joystick too.
    const auto isPlain = [](SDL_JoystickID id) { return SDL_GameControllerFromInstanceID(id) == nullptr; };
    if (event.type == SDL_JOYAXISMOTION) {
        if (!isPlain(event.jaxis.which) || event.jaxis.axis > 1) return;
        FeedStick("<Joystick>/stick", held.joystick, event.jaxis.axis == 1, event.jaxis.value);
    } else if (event.type == SDL_JOYHATMOTION) {
        if (isPlain(event.jhat.which) && event.jhat.hat == 0) FeedHat("<Joystick>/hat", event.jhat.value);
    } else if (isPlain(event.jbutton.which) && event.jbutton.button == 0) {
        Feed("<Joystick>/trigger", {event.jbutton.state == SDL_PRESSED, 0, 0});
    }
}

void PadFeed::Unplug(SDL_JoystickID id) {
    // The gamepad is tried first, since its id finds a joystick as well, and closing the gamepad
    // closes that too.
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(id)) {
        SDL_GameControllerClose(pad);
    } else if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id)) {
        SDL_JoystickClose(joystick);
    }
    // Without this, the next event of a remaining stick would be joined with the other axis of the
    // one that left.
    Forget();
    for (const Control& control : Devices().Controls()) {
        const Device device = control.GetDevice();
        if (device == Device::Gamepad || device == Device::Joystick) Devices().Feed(control, {});
    }
}

}
