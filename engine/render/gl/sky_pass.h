#pragma once

#include "engine/render/gl/frame.h"
#include "engine/render/gl/program.h"

namespace engine::gl {

/// Fills what the meshes left open with the sky's gradient and the sun.
class SkyPass {
public:
    SkyPass();

    void Draw(const Frame& frame) const;

private:
    Program cells;
    Program halo;
    VertexBuffer noVertices{0, {}};
};

}
