#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

#include "engine/core/math.h"

namespace engine {

/// A `Color` in one byte a channel, as vertices hold it.
using PackedColor = glm::u8vec4;

inline Vector4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

inline PackedColor Pack(const Vector4& channels) {
    // In this order of arguments, NaN gives 0.
    return glm::min(glm::max(Vector4(0), channels), 1.0f) * 255.0f + 0.5f;
}

inline PackedColor Pack(const Color& color) {
    return Pack(ToVector(color));
}

}
