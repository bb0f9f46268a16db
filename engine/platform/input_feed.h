#pragma once

#include <array>
#include <optional>

#include <SDL.h>

#include "engine/input/input_devices.h"
#include "engine/platform/pad_feed.h"
#include "engine/platform/window.h"

namespace engine {

/// Turns SDL's events into the state of the world's input devices.
class InputFeed {
public:
    explicit InputFeed(const Window& eventWindow);

    void Take(const SDL_Event& event);
    /// Captures the pointer while the devices say so, and shows it again where it went down. Once a frame.
    void FollowPointerCapture();

private:
    struct Finger {
        SDL_TouchID screen;
        SDL_FingerID finger;

        bool operator==(const Finger&) const = default;
    };

    void TakeKey(const SDL_KeyboardEvent& event);
    void TakeMouseButton(const SDL_MouseButtonEvent& event);
    void TakeFinger(const SDL_TouchFingerEvent& event);
    void MoveMouse(int x, int y);
    void LoseFocus();

    const Window& window;
    std::array<const Control*, SDL_NUM_SCANCODES> keys{};
    std::array<std::optional<Finger>, TouchSlotCount> fingers;  ///< By slot.
    PadFeed pads;
    bool isPointerCaptured = false;
};

}
