#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/signal.h"
#include "engine/render/packed_color.h"
#include "engine/render/texture.h"

namespace engine {

struct OverlayVertex {
    Vector2 position;  ///< Screen pixels from the bottom left.
    Vector2 uv;        ///< From the texture's top left.
    PackedColor color;
};

/// Flat triangles that are drawn over the scene, each over those before it. There is one: `Use<Overlay>()`.
class Overlay {
public:
    struct Batch {
        const Texture* texture;
        std::optional<Rect> scissor;
        std::uint32_t firstIndex;
        std::uint32_t indexCount;
    };

    /// Raised for each frame that is drawn, and for no other. Its listeners call `Add`.
    Signal<> painting;

    /// The indices count from the first of these vertices, and may wind either way. Without a texture the colours are
    /// drawn as they are. Calls in a row with the same texture and scissor are drawn as one.
    void Add(std::span<const OverlayVertex> newVertices, std::span<const std::uint32_t> newIndices,
             const Texture* texture = nullptr, const std::optional<Rect>& scissor = {});

    /// Starts afresh and raises `painting`.
    void Gather();

    std::span<const OverlayVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Batch> Batches() const { return batches; }

private:
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}
