/*
 * Collects the frame's triangles: `Gather` empties three shared lists, then raises `painting`,
 * whose listeners refill them through `Add`.
 */
#include "engine/render/overlay.h"

#include "engine/core/log.h"

namespace engine {

void Overlay::Add(std::span<const OverlayVertex> newVertices, std::span<const std::uint32_t> newIndices,
                  const Texture* texture, const std::optional<Rect>& scissor) {
    if (newIndices.empty()) return;
    if (batches.empty() || batches.back().texture != texture || batches.back().scissor != scissor) {
        batches.push_back({texture, scissor, static_cast<std::uint32_t>(indices.size()), 0});
    }
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    // Indices count from their own call's first vertex: with 4 vertices already held, an incoming
    // 2 becomes 6.
    for (const std::uint32_t index : newIndices) indices.push_back(base + index);
    batches.back().indexCount += static_cast<std::uint32_t>(newIndices.size());
}

void Overlay::Gather() {
    vertices.clear();
    indices.clear();
    batches.clear();
    Guarded(nullptr, [this] { painting.Raise(); });
}

}
