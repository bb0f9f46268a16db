/*
 * Sorts quads into batches by texture while keeping what overlaps in the order in which it was
 * added. Each quad is clipped, given a batch by its bounding box and appended as triangles; the
 * batches then go to the overlay in the order in which they were begun.
 */
#include "engine/canvas/graphics/quad_batcher.h"

namespace engine {
namespace {

Rect Including(const Rect& area, Vector2 point) {
    const Vector2 min = glm::min(area.Min(), point), size = glm::max(area.Max(), point) - min;
    return {min.x, min.y, size.x, size.y};
}

}

void QuadBatcher::Add(const std::array<OverlayVertex, 4>& quad, const Texture* texture, const ClipRegion& clip) {
    // The box starts as a point at the first corner and grows over the others. A quad with no
    // width or height stops below, before it can begin a batch.
    Rect area{quad[0].position.x, quad[0].position.y};
    for (const OverlayVertex& vertex : quad) area = Including(area, vertex.position);
    if (area.width <= 0 || area.height <= 0 || !clip.Touches(area)) return;
    polygon.assign(quad.begin(), quad.end());
    clip.Cut(polygon, area, scratch);

    Batch& batch = BatchFor(texture, area);
    batch.area = Including(Including(batch.area, area.Min()), area.Max());
    const auto first = static_cast<std::uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    // The clipped polygon becomes a fan around its first vertex: five vertices give 0 1 2, 0 2 3
    // and 0 3 4, each offset by `first`.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) {
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    }
}

void QuadBatcher::Submit(Overlay& overlay) const {
    for (const Batch& batch : std::span(batches).first(used)) overlay.Add(batch.vertices, batch.indices, batch.texture);
}

QuadBatcher::Batch& QuadBatcher::BatchFor(const Texture* texture, const Rect& area) {
    for (std::size_t i = used; i-- > 0;) {
        // The texture is compared before the overlap, since within one batch later triangles are
        // drawn over earlier ones. Going back past an overlapping batch of another texture would
        // put the quad beneath it.
        if (batches[i].texture == texture) return batches[i];
        if (Overlap(batches[i].area, area)) break;
    }
    if (used == batches.size()) batches.emplace_back();
    Batch& batch = batches[used++];
    batch.texture = texture;
    batch.area = area;
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

}
