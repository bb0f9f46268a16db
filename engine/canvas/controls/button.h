/*
 * A selectable control that offers an event for its clicks, to which other code can listen.
 */
#pragma once

#include "engine/canvas/controls/selectable.h"

namespace engine {

class Button final : public Selectable {
public:
    static void Describe(TypeBuilder<Button>& type);

    SceneEvent<> onClick;

private:
    void OnPointerClick(const PointerEvent& event) override;
};

}
