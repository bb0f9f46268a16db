#pragma once

#include <array>
#include <vector>

#include "engine/render/packed_color.h"

namespace engine {

/// A corner of an unlit, blended triangle: a particle, a trail or debug drawing.
struct EffectVertex {
    Vector3 position;
    PackedColor color;  ///< Premultiplied, so that an alpha of 0 adds light.
    Vector2 rim;        ///< The triangle fades out where this reaches a length of 1.
};

inline PackedColor Premultiplied(const Color& color, bool isAdditive = false) {
    const float alpha = Clamp01(color.a);
    return Pack(Color{color.r * alpha, color.g * alpha, color.b * alpha, isAdditive ? 0 : alpha});
}

/// The corners go round the quad.
inline void AddQuad(std::vector<EffectVertex>& triangles, const std::array<EffectVertex, 4>& corners) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(corners[corner]);
}

}
