#pragma once

#include <vector>

#include "engine/canvas/graphics/quad_batcher.h"
#include "engine/core/scene_object.h"
#include "engine/core/system.h"

namespace engine {

class Canvas;
class Control;

/// Runs the enabled canvases: pointer input at the start of a frame, layout at its end, and drawing on request.
class CanvasSystem final : public System, public Object {
public:
    /// Just after the devices.
    static constexpr int SystemOrder = -900;

    CanvasSystem();

    /// The object of the topmost graphic that takes pointers at that point of the screen; null if there is none.
    Ref<SceneObject> HitTest(Vector2 point) const;

    /// Settles sizes now, for code that cannot wait for the end of the frame.
    void UpdateLayout();

private:
    friend class Canvas;

    int Order() const override { return SystemOrder; }
    void OnFrameStart() override;
    void OnFrameEnd() override { UpdateLayout(); }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas) { std::erase(canvases, &canvas); }
    void Paint();
    void PaintGraphics();

    std::vector<Canvas*> canvases;  ///< Bottom first.
    QuadBatcher batcher;
    const Control& mousePosition;
    const Control& mouseButton;
    const Control& mouseWheel;
    Vector2 lastMousePosition;
};

}
