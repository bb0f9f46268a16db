#pragma once

#include <stdexcept>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine {

/// There is no display, or no way to draw on it.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class WindowKind {
    Game,       ///< Resizable, and in step with the monitor.
    Fixed,      ///< Keeps its size, and never waits for the monitor.
    Offscreen,  ///< Like `Fixed`, but unseen; it needs no display.
};

/// A window with a current OpenGL ES 3.0 context. There is one at a time.
class Window {
public:
    /// Throws `DisplayError`.
    Window(const char* title, glm::ivec2 size, WindowKind kind);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    glm::ivec2 PixelSize() const;
    /// Pixels for each unit in which the system reports the mouse.
    float PixelsPerPoint() const;
    bool IsMinimized() const;
    /// Shows what was drawn.
    void Present();

private:
    /// Undoes what the constructor has done so far.
    [[noreturn]] void Fail(const char* what);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}
