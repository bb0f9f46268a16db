/*
 * Switches a rect between its authored placement and the mirrored one. The saved placement doubles
 * as the flag: it is filled when the rect is mirrored, and emptied when the saved values are
 * written back.
 */
#include "engine/canvas/localization/rect_mirror.h"

#include "engine/core/type_builder.h"

namespace engine {

void RectMirror::Describe(TypeBuilder<RectMirror>& type) {
    type.Property("isRTL", &RectMirror::IsRightToLeft, &RectMirror::SetRightToLeft);
}

void RectMirror::SetRightToLeft(bool value) {
    // Without this, a second switch to left-to-right would save the mirrored placement as the
    // authored one, and a switch back with nothing saved would read an empty optional.
    if (value == IsRightToLeft()) return;
    RectTransform& rect = RectTransform::Of(*this);
    if (value) {
        rect.SetAnchorMin(authored->anchorMin);
        rect.SetAnchorMax(authored->anchorMax);
        rect.SetPivot(authored->pivot);
        rect.SetAnchoredPosition(authored->anchoredPosition);
        authored.reset();
        return;
    }
    authored = {rect.AnchorMin(), rect.AnchorMax(), rect.Pivot(), rect.AnchoredPosition()};
    // The anchors trade places, so that a stretched rect keeps its width.
    rect.SetAnchorMin({1 - authored->anchorMax.x, authored->anchorMin.y});
    // Anchors from 0 to 0.3 become 0.7 to 1. Both are worked out from the saved copy, because the
    // rect's own min has been overwritten by now.
    rect.SetAnchorMax({1 - authored->anchorMin.x, authored->anchorMax.y});
    rect.SetPivot({1 - authored->pivot.x, authored->pivot.y});
    rect.SetAnchoredPosition({-authored->anchoredPosition.x, authored->anchoredPosition.y});
}

}
