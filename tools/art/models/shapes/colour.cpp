/*
 * Unpacks a colour into floating-point channels from 0 to 255, on which the arithmetic is done.
 */
#include "tools/art/models/shapes/colour.h"

#include <glm/common.hpp>
#include <glm/gtc/color_space.hpp>

namespace art {

namespace {

glm::vec3 Channels(Colour colour) {
    return {colour >> 16, (colour >> 8) & 0xff, colour & 0xff};
}

}

Colour Shade(Colour colour, float factor) {
    // The cap keeps a channel from spilling into its neighbour, and fractions are dropped:
    // 0x41688a by 0.8 gives 0x34536e.
    const glm::uvec3 shaded = glm::min(Channels(colour) * factor, 255.0f);
    return shaded.r << 16 | shaded.g << 8 | shaded.b;
}

glm::vec3 ToLinear(Colour colour) {
    return glm::convertSRGBToLinear(Channels(colour) / 255.0f);
}

}
