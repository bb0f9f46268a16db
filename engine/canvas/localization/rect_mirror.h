#pragma once

#include <optional>

#include "engine/canvas/rect_transform.h"

namespace engine {

/// Mirrors the rect of its object about the vertical middle line of its parent, for a left-to-right language. The
/// rect as it stands at the first switch is the right-to-left one, and switching back restores it.
class RectMirror final : public Component {
public:
    static void Describe(TypeBuilder<RectMirror>& type);

    bool IsRightToLeft() const { return !authored; }
    void SetRightToLeft(bool value);

private:
    struct Placement {
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition;
    };

    /// Held while the rect is mirrored.
    std::optional<Placement> authored;
};

}
