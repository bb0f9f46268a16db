/*
 * Declares a component that turns the three press events of its object into scene events. Each
 * handler method passes its type to `Raise`, which picks the matching entries; the position of the
 * pointer is not passed on.
 */
#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/core/scene_event.h"

namespace engine {

template <class Enum>
class EnumBuilder;

enum class PointerEventType { PointerDown, PointerUp, PointerClick };
void Describe(EnumBuilder<PointerEventType>& type);

/// Offers the presses of its object to scene wiring and to listeners.
class PointerTrigger final : public Component, public PressHandler {
public:
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        PointerEventType eventType = PointerEventType::PointerDown;
        SceneEvent<> callback;
    };

    static void Describe(TypeBuilder<PointerTrigger>& type);

    // Public, so that code can add entries as well as scene data.
    std::vector<Entry> entries;

private:
    // These are private here but public in `PressHandler`, so they are called through that
    // interface.
    void OnPointerDown(const PointerEvent&) override { Raise(PointerEventType::PointerDown); }
    void OnPointerUp(const PointerEvent&) override { Raise(PointerEventType::PointerUp); }
    void OnPointerClick(const PointerEvent&) override { Raise(PointerEventType::PointerClick); }
    void Raise(PointerEventType eventType) const;
};

}
