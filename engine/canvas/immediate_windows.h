#pragma once

#include <map>

#include "engine/canvas/graphics/text.h"
#include "engine/core/system.h"

namespace engine {

struct WindowStyle {
    Color color = White;  ///< Of the label and the frame.
    float fontSize = 25;
    bool isDraggable = true;
};

/// Small windows for developer aids, over every canvas. A window is there in each frame in which it is drawn:
///
///     rect = Use<ImmediateWindows>().Draw(0, rect, text, {.color = tint});
class ImmediateWindows final : public System {
public:
    /// Shows a window that holds one centred label. The rect is in the units of the screen UI, from the *top* left, so
    /// that a window keeps clear of the controls on any screen; the answer is where it is after any dragging.
    Rect Draw(int id, Rect rect, std::string_view label, const WindowStyle& style = {});

private:
    class Window;

    int Order() const override;
    void OnFrameEnd() override;
    Window& Find(int id);

    Ref<SceneObject> canvas;
    std::map<int, Ref<Window>> windows;
};

}
