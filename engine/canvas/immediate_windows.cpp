/*
 * Keeps a pool of labelled windows by id and shows those that were asked for during the frame.
 * `Draw` finds or makes the window, applies the dragging gathered since the last call and marks it
 * as drawn; `OnFrameEnd` hides those without a mark. The position is not stored here, so a caller
 * has to pass the returned rect back in for a drag to last.
 */
#include "engine/canvas/immediate_windows.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/template.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/world.h"

namespace engine {

// Sits on the window's object and adds up pointer movement until the next `Draw` collects it.
class ImmediateWindows::Window final : public Component, public DragHandler {
public:
    void OnDrag(const PointerEvent& event) override { dragged += event.delta; }

    Vector2 dragged;
    bool isDrawn = false;
};

Rect ImmediateWindows::Draw(int id, Rect rect, std::string_view label, const WindowStyle& style) {
    Window& window = Find(id);
    window.isDrawn = true;
    window.Owner().SetActive(true);

    RectTransform& placement = RectTransform::Of(window);
    // The movement is emptied even if the window cannot be dragged, so that it does not pile up.
    // Dividing by the scale turns pixels into canvas units: 30 pixels at a scale of 1.5 are 20
    // units.
    if (const Vector2 dragged = std::exchange(window.dragged, {}) / canvas->GetComponent<Canvas>()->Scale();
        style.isDraggable && dragged != Vector2()) {
        const Vector2 room = RectTransform::Find(*canvas)->Size() - rect.Size();
        // On a canvas 800 wide, a window 200 wide stays between 0 and 600. The limits apply only
        // in a frame with a drag; otherwise the caller's rect is used as given.
        rect.x = Clamp(rect.x + dragged.x, 0, room.x);
        rect.y = Clamp(rect.y - dragged.y, 0, room.y);
    }
    placement.SetSpan(0, rect.x, rect.width);
    placement.SetSpan(1, rect.y, rect.height);

    // The template must have a Graphic on each direct child, and a Text among its children.
    for (const auto& part : window.Owner().Children()) part->GetComponent<Graphic>()->SetColor(style.color);
    Text& text = *window.Owner().GetComponentInChildren<Text>();
    text.SetText(label);
    text.SetFontSize(style.fontSize);
    return rect;
}

int ImmediateWindows::Order() const {
    return CanvasSystem::SystemOrder - 1;
}

void ImmediateWindows::OnFrameEnd() {
    for (const auto& [id, window] : windows) {
        // Reads the mark and clears it for the next frame in one step. A hidden window stays in
        // the map and is used again when its id is next drawn.
        if (window) window->Owner().SetActive(std::exchange(window->isDrawn, false));
    }
}

ImmediateWindows::Window& ImmediateWindows::Find(int id) {
    // The canvas and the windows are made on first use, and again if their refs have become empty.
    if (!canvas) {
        canvas = CreateRectObject("Windows", nullptr).Owner();
        KeepAcrossScenes(*canvas);
        auto component = std::make_unique<Canvas>();
        component->sortOrder = std::numeric_limits<int>::max();
        canvas->AddComponent(std::move(component));
    }
    Ref<Window>& window = windows[id];
    if (!window) {
        window =
            Instantiate(*Assets().Load<Template>("templates/ui/window"), canvas->GetTransform()).AddComponent<Window>();
    }
    return *window;
}

}
