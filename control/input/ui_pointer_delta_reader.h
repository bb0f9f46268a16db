#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "foundation/events/typed_channels.h"

namespace Logic::Input {

/// Raises the pointer's movement, in screen pixels, when its element is pressed and dragged; nothing on release.
class UIPointerDeltaReader final : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    static void Describe(engine::TypeBuilder<UIPointerDeltaReader>& type) {
        type.Field("deltaEventChannel", &UIPointerDeltaReader::deltaEventChannel);
    }

private:
    void OnPointerDown(const engine::PointerEvent& event) override { deltaEventChannel->Raise(event.delta); }
    void OnDrag(const engine::PointerEvent& event) override { deltaEventChannel->Raise(event.delta); }

    engine::Ref<Global::Vector2EventChannel> deltaEventChannel;
};

}
