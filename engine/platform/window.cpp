#include "engine/platform/window.h"

#include <algorithm>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>
#include <glm/common.hpp>

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded. Once it is gone, the leak checker takes all that its globals held for lost.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

// SDL uses D-Bus, which loses a buffer where there is no bus to talk to.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libdbus-1";
}
#endif

namespace engine {
namespace {

constexpr glm::ivec2 SmallestSize{480, 270};

/// The room for a window's inside, in points: the usable area of its display, less the frame that the system draws
/// round it once it has one. Large where the system cannot tell.
glm::ivec2 RoomOnDisplay(SDL_Window* window) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(window ? SDL_GetWindowDisplayIndex(window) : 0, &usable) != 0)
        return glm::ivec2(1 << 20);
    int top = 0, left = 0, bottom = 0, right = 0;
    if (window && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    return {usable.w - left - right, usable.h - top - bottom};
}

/// The size, scaled down with its shape kept until it fits the room, and no smaller than a window may be.
glm::ivec2 ScaledToFit(glm::ivec2 size, glm::ivec2 room) {
    const glm::vec2 scales = glm::vec2(room) / glm::vec2(size);
    const float scale = std::min({1.0f, scales.x, scales.y});
    return glm::max(glm::ivec2(glm::vec2(size) * scale), SmallestSize);
}

bool StartVideo(WindowKind kind) {
    if (kind == WindowKind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Only the game's loop reads the quit event that SDL would turn Ctrl+C into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == WindowKind::Game ? "0" : "1");
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
#ifdef SDL_VIDEO_DRIVER_WAYLAND
    // Wayland's library would complain aloud of a session that has no such folder.
    if (!isDriverChosen && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    const bool hasStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!hasStarted) return false;

    // SDL falls back on drivers that show nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return isDriverChosen || (driver != "offscreen" && driver != "dummy");
}

}

Window::Window(const char* title, glm::ivec2 size, WindowKind kind) {
    if (!StartVideo(kind)) {
        Close();
        throw DisplayError("There is no display to open a window on.");
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const bool isGame = kind == WindowKind::Game;
    // A phone's screen is the window; a desktop's may be smaller than the size asked for.
    if (isGame) size = ScaledToFit(size, RoomOnDisplay(nullptr));
    window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | (isGame ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0));
    if (!window) Fail("The window cannot be opened");
    if (isGame) {
        SDL_SetWindowMinimumSize(window, SmallestSize.x, SmallestSize.y);
        if (const glm::ivec2 fitted = ScaledToFit(size, RoomOnDisplay(window)); fitted != size) {
            SDL_SetWindowSize(window, fitted.x, fitted.y);
            SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }

    context = SDL_GL_CreateContext(window);
    if (!context) Fail("OpenGL ES 3.0 is not available");
    SDL_GL_SetSwapInterval(isGame ? 1 : 0);
}

Window::~Window() {
    Close();
}

void Window::Fail(const char* what) {
    const std::string text = fmt::format("{}: {}", what, SDL_GetError());
    Close();
    throw DisplayError(text);
}

void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

float Window::PixelsPerPoint() const {
    int points = 0;
    SDL_GetWindowSize(window, &points, nullptr);
    return points > 0 ? static_cast<float>(PixelSize().x) / static_cast<float>(points) : 1;
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(window);
}

}
