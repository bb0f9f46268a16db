#pragma once

#include <SDL.h>

#include "engine/core/math.h"

namespace engine {

/// Opens the gamepads, the joysticks and the accelerometer, and feeds their events to the world's input devices. All
/// gamepads act as one, and so do all joysticks.
class PadFeed {
public:
    PadFeed();

    void Take(const SDL_Event& event);
    /// Counts every stick as centred.
    void Forget() { held = {}; }

private:
    void TakePadAxis(const SDL_ControllerAxisEvent& event);
    void TakePadButton(const SDL_ControllerButtonEvent& event);
    void TakeJoystick(const SDL_Event& event);
    void Unplug(SDL_JoystickID id);

    /// SDL reports one axis or button at a time, and a control holds both axes.
    struct Held {
        Vector2 leftStick;
        Vector2 rightStick;
        Vector2 joystick;
        Uint8 dpad = SDL_HAT_CENTERED;
    } held;
};

}
