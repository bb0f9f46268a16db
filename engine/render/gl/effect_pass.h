#pragma once

#include "engine/render/debug_drawing.h"
#include "engine/render/gl/program.h"
#include "engine/render/view.h"

namespace engine::gl {

/// Blends unlit geometry over the meshes.
class EffectPass {
public:
    EffectPass();

    /// Trails and particles.
    void Draw(const View& view);
    /// Nothing hides it.
    void Draw(const View& view, const DebugDrawing& drawing);

private:
    void DrawVertices(const View& view, GLenum mode, const std::vector<EffectVertex>& vertices);

    Program program;
    VertexBuffer buffer;
    std::vector<EffectVertex> triangles;
};

}
