#pragma once

#include <optional>

#include <glm/vec2.hpp>

#include "engine/render/gl/objects.h"

namespace engine::gl {

/// Where the scene is drawn: the window itself or, for anti-aliasing, buffers of several samples a pixel. Those are our
/// own, since a window's count of samples cannot change.
class SceneTarget {
public:
    /// Binds it and clears its depth.
    void Begin(glm::ivec2 newSize, int wantedSamples);
    /// Leaves the picture in the window, and that bound.
    void End() const;

private:
    struct Multisampled {
        Multisampled(glm::ivec2 size, int samples);

        Framebuffer framebuffer;
        Renderbuffer color;
        Renderbuffer depth;
    };

    glm::ivec2 size{};
    int samples = 0;
    std::optional<Multisampled> multisampled;
};

}
