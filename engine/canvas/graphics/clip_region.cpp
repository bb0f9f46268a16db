/*
 * Cuts convex polygons down to nested rounded rects, before they are drawn. Cut trims the polygon
 * by one straight line after another and then passes it to the outer region. The polygon and the
 * scratch list swap places at each line, so their memory is reused.
 */
#include "engine/canvas/graphics/clip_region.h"

namespace engine {
namespace {

/// The straight cuts that stand in for the outline of a rounded rect.
constexpr int RoundedSides = 24;

/// Keeps what lies no further than `limit` along the normal.
void CutAlong(std::vector<OverlayVertex>& polygon, Vector2 normal, float limit, std::vector<OverlayVertex>& kept) {
    kept.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const OverlayVertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float fromBeyond = glm::dot(from.position, normal) - limit,
                    toBeyond = glm::dot(to.position, normal) - limit;
        if (fromBeyond <= 0) kept.push_back(from);
        // Strictly below zero, so a corner right on the line is kept once by the test above and
        // adds no second point.
        if (fromBeyond * toBeyond < 0) {
            // An edge from 3 beyond the line to 1 within it is cut at 0.75 of its length.
            const float share = fromBeyond / (fromBeyond - toBeyond);
            kept.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share), from.color});
        }
    }
    polygon.swap(kept);
}

}

bool ClipRegion::Contains(Vector2 point) const {
    return bounds.Contains(point) && (!outer || outer->Contains(point));
}

bool ClipRegion::Touches(const Rect& area) const {
    return Overlap(bounds, area) && (!outer || outer->Touches(area));
}

void ClipRegion::Cut(std::vector<OverlayVertex>& polygon, const Rect& area, std::vector<OverlayVertex>& scratch) const {
    // The rounded rect is all that lies within the corner radius of this inner rect.
    const Vector2 core = bounds.Size() / 2.0f - cornerRadius;
    const Vector2 beyondCore = glm::abs(area.Center() - bounds.Center()) + area.Size() / 2.0f - core;
    // Measures the area's farthest corner and skips the cuts if it is inside. For bounds of 100 by
    // 100 with radius 10, a centred area of 90 by 90 reaches 5 beyond the core both ways, about
    // 7.1 in all, and needs no cut.
    if (glm::length(glm::max(beyondCore, 0.0f)) > cornerRadius) {
        const int sides = cornerRadius > 0 ? RoundedSides : 4;
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
            const Vector2 normal(std::cos(angle), std::sin(angle));
            // The farthest the rounded rect reaches along this normal, so the line just touches
            // it.
            CutAlong(polygon, normal,
                     glm::dot(normal, bounds.Center()) + glm::dot(glm::abs(normal), core) + cornerRadius, scratch);
        }
    }
    if (outer) outer->Cut(polygon, area, scratch);
}

}
