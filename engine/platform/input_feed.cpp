/*
 * Sorts each SDL event by type and writes the outcome into the controls of `Devices()`; types
 * without a case of their own go on to the pad feed. Key events find their control in a table by
 * scancode that the constructor fills, and a finger keeps one slot from touch to lift. Pointer
 * positions come in points with y down and are stored in pixels with y up.
 */
#include "engine/platform/input_feed.h"

#include <algorithm>

#include "engine/platform/screen.h"

namespace engine {
namespace {

/// The keys whose names differ from SDL's.
constexpr std::pair<std::string_view, SDL_Scancode> RenamedKeys[] = {
    {"enter", SDL_SCANCODE_RETURN},    {"numpadEnter", SDL_SCANCODE_KP_ENTER}, {"upArrow", SDL_SCANCODE_UP},
    {"downArrow", SDL_SCANCODE_DOWN},  {"leftArrow", SDL_SCANCODE_LEFT},       {"rightArrow", SDL_SCANCODE_RIGHT},
    {"shift", SDL_SCANCODE_LSHIFT},    {"rightShift", SDL_SCANCODE_RSHIFT},    {"ctrl", SDL_SCANCODE_LCTRL},
    {"rightCtrl", SDL_SCANCODE_RCTRL},
};

// Takes the part of the path after its slash; a path without one is taken whole, since npos + 1
// wraps to 0. Names outside the table go to SDL, which ignores case.
SDL_Scancode PositionOf(const Control& key) {
    const std::string name = key.Path().substr(key.Path().find('/') + 1);
    for (const auto& [renamed, position] : RenamedKeys) {
        if (renamed == name) return position;
    }
    return SDL_GetScancodeFromName(name.c_str());
}

void Feed(std::string_view path, Vector2 value) {
    Devices().Feed(Devices().GetControl(path), {value, 0});
}

}

InputFeed::InputFeed(const Window& eventWindow) : window(eventWindow) {
    // Fingers and the mouse are devices of their own, and neither may stand in for the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that gives the window its focus arrives as a button event too, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    for (const Control& control : Devices().Controls()) {
        // The table keeps addresses, so the controls must stay where they are while this feed
        // lives.
        if (control.GetDevice() == Device::Keyboard) keys.at(PositionOf(control)) = &control;
    }
}

void InputFeed::Take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return TakeKey(event.key);
        case SDL_TEXTINPUT: return Devices().FeedText(event.text.text);
        case SDL_MOUSEMOTION:
            MoveMouse(event.motion.x, event.motion.y);
            // A movement needs only its y negated, not the screen's height or the half point that
            // `MoveMouse` adds.
            return Feed("<Mouse>/delta", Vector2(event.motion.xrel, -event.motion.yrel) * window.PixelsPerPoint());
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TakeMouseButton(event.button);
        case SDL_MOUSEWHEEL: return Feed("<Mouse>/scroll", {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return TakeFinger(event.tfinger);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LoseFocus();
            return;
        default: return pads.Take(event);
    }
}

void InputFeed::TakeKey(const SDL_KeyboardEvent& event) {
    const Control* key = keys.at(event.keysym.scancode);
    if (!key) return;
    if (event.repeat != 0) {
        // In a text, a held key that edits or moves the caret strikes again.
        if (!Devices().IsTyping()) return;
        // Let go first, so that the press below is again a change from up to down.
        Devices().FeedButton(*key, false);
    }
    Devices().FeedButton(*key, event.state == SDL_PRESSED);
}

void InputFeed::TakeMouseButton(const SDL_MouseButtonEvent& event) {
    constexpr std::array Buttons{"<Mouse>/leftButton", "<Mouse>/middleButton", "<Mouse>/rightButton"};
    // SDL numbers left, middle and right as 1, 2 and 3, which become 0 to 2 in the array; side
    // buttons are dropped.
    if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT) return;
    MoveMouse(event.x, event.y);
    Devices().FeedButton(Devices().GetControl(Buttons.at(event.button - SDL_BUTTON_LEFT)), event.state == SDL_PRESSED);
}

void InputFeed::FollowPointerCapture() {
    if (std::exchange(isPointerCaptured, Devices().IsPointerCaptured()) == isPointerCaptured) return;
    SDL_SetRelativeMouseMode(isPointerCaptured ? SDL_TRUE : SDL_FALSE);
    if (!isPointerCaptured) {
        const Vector2 position = Devices().GetControl("<Mouse>/position").Value();
        const Vector2 fromTop = Vector2(position.x, static_cast<float>(ScreenSize().y) - position.y);
        // Undoes `MoveMouse`: at 2 pixels per point, point 100 was stored as 201, and 201 / 2 =
        // 100.5 is floored to 100.
        const glm::ivec2 point = glm::floor(fromTop / window.PixelsPerPoint());
        SDL_WarpMouseInWindow(nullptr, point.x, point.y);
    }
}

void InputFeed::MoveMouse(int x, int y) {
    const Vector2 fromTop = (Vector2(x, y) + 0.5f) * window.PixelsPerPoint();
    Feed("<Mouse>/position", {fromTop.x, static_cast<float>(ScreenSize().y) - fromTop.y});
}

void InputFeed::TakeFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports its fingers too, but they move the mouse.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    const std::optional finger = Finger{event.touchId, event.fingerId};
    auto* place = std::ranges::find(fingers, finger);
    // Only a touch that begins may claim a free slot. Movement and lifting of a finger without
    // one, because all were taken or the focus was lost meanwhile, end at the check below.
    if (place == fingers.end() && event.type == SDL_FINGERDOWN) {
        place = std::ranges::find(fingers, std::optional<Finger>());
    }
    if (place == fingers.end()) return;

    const auto slot = static_cast<int>(place - fingers.begin());
    *place = finger;
    // SDL gives fingers as fractions of the window from its top left: (0.25, 0.25) on 1280 x 720
    // becomes (320, 540).
    Devices().FeedTouch(slot, Vector2(event.x, 1 - event.y) * Vector2(ScreenSize()));
    if (event.type == SDL_FINGERUP) {
        // The slot is freed only after the last position is fed, and the next new finger may reuse
        // it.
        place->reset();
        Devices().FeedTouchEnd(slot);
    }
}

void InputFeed::LoseFocus() {
    fingers.fill(std::nullopt);
    pads.Forget();
    Devices().ReleaseAll();
}

}
