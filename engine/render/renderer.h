#pragma once

#include <memory>

#include "engine/platform/bitmap.h"

namespace engine {

class DebugDrawing;

/// Draws the running world, and the overlay over it, at the screen's size. It needs a `Window` for as long as it lives.
class Renderer {
public:
    Renderer();
    ~Renderer();

    void Draw(const DebugDrawing* debugDrawing = nullptr);

    /// Waits until the device has drawn everything.
    static void Finish();
    /// What was drawn; call it before the window shows that.
    static Bitmap ReadPicture();

private:
    struct Passes;

    void DrawScene(const DebugDrawing* debugDrawing);

    std::unique_ptr<Passes> passes;
};

}
