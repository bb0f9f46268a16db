#pragma once

#include <functional>

#include "engine/platform/window.h"

namespace engine {

/// Runs the current world in real time, at no more than its target frame rate, until the system asks the game to quit.
/// Each frame takes in the window's events, runs, is drawn by the function and is shown.
void RunFrameLoop(Window& window, const std::function<void()>& draw);

}
