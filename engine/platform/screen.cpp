/*
 * Keeps the screen's size behind `Use<Screen>()`, raising any side below 1 to 1.
 */
#include "engine/platform/screen.h"

#include "engine/core/world.h"

namespace engine {
namespace {

struct Screen {
    glm::ivec2 size{1280, 720};
};

}

glm::ivec2 ScreenSize() {
    return Use<Screen>().size;
}

void SetScreenSize(glm::ivec2 size) {
    Use<Screen>().size = glm::max(size, 1);
}

}
