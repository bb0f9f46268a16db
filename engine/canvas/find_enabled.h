#pragma once

#include "engine/core/scene_object.h"

namespace engine {

/// The object's first component that is a T and is not switched off.
template <class T>
T* FindEnabled(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
}

}
