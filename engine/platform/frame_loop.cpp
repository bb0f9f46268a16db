/*
 * Drives the world in real time: each round takes in events, runs a frame, draws and presents it
 * if the window can be seen, then sleeps until the next is due. Two times are carried between
 * rounds, the last start for the frame's length and the due time for pacing.
 */
#include "engine/platform/frame_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/core/world.h"
#include "engine/platform/input_feed.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr int MinimizedFrameRate = 20;

bool LosesFocus(const SDL_Event& event) {
    return event.type == SDL_APP_WILLENTERBACKGROUND ||
           (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
}

/// False once the game is to quit.
bool TakeEvents(InputFeed& input) {
    input.FollowPointerCapture();
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) return false;
        if (event.type == SDL_APP_LOWMEMORY) Guarded(nullptr, [] { World::Current().lowMemory.Raise(); });
        // Raised before the input feed takes the same event.
        if (LosesFocus(event)) Guarded(nullptr, [] { World::Current().focusLost.Raise(); });
        input.Take(event);
    }
    return true;
}

/// Returns when the next frame is due. Lost time is not made up for.
WallClock::time_point Pace(WallClock::time_point lastDue, int frameRate) {
    if (frameRate <= 0) return WallClock::now();
    // At 50 frames a second a frame due at 0 ms is followed by one at 20 ms. If the work lasts
    // until 70 ms, that becomes the due time and the next is 90 ms, with no burst to catch up.
    const auto due = std::max(lastDue + WallClock::duration(std::chrono::seconds(1)) / frameRate, WallClock::now());
    std::this_thread::sleep_until(due);
    return due;
}

}

void RunFrameLoop(Window& window, const std::function<void()>& draw) {
    InputFeed input(window);
    auto lastStart = WallClock::now();
    auto due = lastStart;
    SetScreenSize(window.PixelSize());

    while (TakeEvents(input)) {
        SetScreenSize(window.PixelSize());
        const auto start = WallClock::now();
        // Measured from start to start, so the length includes drawing and sleep.
        World::Current().RunFrame(std::chrono::duration<double>(start - std::exchange(lastStart, start)).count());

        const bool isSeen = !window.IsMinimized();
        if (isSeen) {
            Guarded(nullptr, draw);
            window.Present();
        }
        due = Pace(due, isSeen ? Time().TargetFrameRate() : MinimizedFrameRate);
    }
}

}
