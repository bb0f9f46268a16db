#pragma once

#include "engine/render/environment.h"
#include "engine/render/quality.h"
#include "engine/render/view.h"

namespace engine::gl {

/// What the passes over the scene share.
struct Frame {
    View view;
    const Environment& environment;
    const GraphicsQuality& quality;
};

}
