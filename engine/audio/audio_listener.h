#pragma once

#include "engine/core/listed_component.h"

namespace engine {

/// The ear: sounds in space are heard from the one enabled last or, without one, from the origin.
class AudioListener final : public ListedComponent<AudioListener> {
public:
    /// Of all sound, 0 to 1. It outlasts scenes.
    static float Volume();
    static void SetVolume(float value);
};

}
