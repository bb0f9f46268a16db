#pragma once

#include "engine/core/math.h"

namespace engine {

/// In pixels. It is 1280 x 720 until a window, or a test, says otherwise.
glm::ivec2 ScreenSize();
/// Each side is at least 1.
void SetScreenSize(glm::ivec2 size);

}
