#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/shadow_maps.h"
#include "engine/render/occlusion_buffer.h"

namespace engine::gl {

/// Draws the meshes in view, lit by the sun and the sky, shadowed and fogged.
class SurfacePass {
public:
    SurfacePass();

    /// Roughly the nearest first, so that few hidden pixels are shaded.
    void DrawOpaque(const Frame& frame, const SceneGeometry& geometry, const ShadowMaps& shadows);
    /// Those that `DrawOpaque` put aside, farthest first.
    void DrawTransparent() const;

private:
    struct Visible {
        const Drawable* drawable;
        float rank;
    };

    void Cull(const Frame& frame, const SceneGeometry& geometry);
    void SetLight(const Frame& frame) const;
    void DrawList(const std::vector<Visible>& list) const;

    bool isSoftware;
    std::optional<Program> program;
    bool hasSoftShadows = false;
    Vector3 eye;
    OcclusionBuffer occlusion;
    std::vector<Visible> opaque;
    std::vector<Visible> transparent;
};

}
