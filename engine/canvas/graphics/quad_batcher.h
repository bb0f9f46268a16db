#pragma once

#include <array>
#include <vector>

#include "engine/canvas/graphics/clip_region.h"

namespace engine {

/// Gathers a frame's quads by texture. A quad joins an earlier batch whenever nothing that it covers was drawn since,
/// so a column of labelled buttons takes two batches however long it is.
class QuadBatcher {
public:
    void Clear() { used = 0; }
    void Add(const std::array<OverlayVertex, 4>& quad, const Texture* texture, const ClipRegion& clip);
    void Submit(Overlay& overlay) const;

private:
    struct Batch {
        const Texture* texture = nullptr;
        Rect area;
        std::vector<OverlayVertex> vertices;
        std::vector<std::uint32_t> indices;
    };

    Batch& BatchFor(const Texture* texture, const Rect& area);

    std::vector<Batch> batches;  ///< Those past `used` only keep their memory.
    std::size_t used = 0;
    std::vector<OverlayVertex> polygon;
    std::vector<OverlayVertex> scratch;
};

}
