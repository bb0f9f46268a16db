#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

struct VideoFrame {
    glm::ivec2 size{};
    std::vector<uint8_t> pixels;  ///< RGBA, top row first. A few spare bytes follow the last row.
    double time = 0;              ///< Seconds from the start of playing; it goes on rising when the video loops.
};

}
