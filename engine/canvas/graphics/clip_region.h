#pragma once

#include <vector>

#include "engine/render/overlay.h"

namespace engine {

/// What a mask lets through: a rect on the screen with round corners, inside the regions of the masks above it.
/// Shapes are cut before they are drawn, so masks need neither a stencil nor a batch of their own.
struct ClipRegion {
    /// These two ignore the rounding.
    bool Contains(Vector2 point) const;
    bool Touches(const Rect& area) const;

    /// Cuts a convex polygon of one colour down to the region. `area` holds the polygon.
    void Cut(std::vector<OverlayVertex>& polygon, const Rect& area, std::vector<OverlayVertex>& scratch) const;

    Rect bounds;
    float cornerRadius = 0;
    const ClipRegion* outer = nullptr;
};

inline bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

}
