/*
 * Walks the tree twice from the root down, first for the widths and then for the heights. At each
 * object the fitter comes before the group, since the group divides the size of its own rect, and
 * the children come last, since the group has just sized them.
 */
#include "engine/canvas/layout/layout_pass.h"

#include "engine/canvas/find_enabled.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

void LayoutPass::Run(RectTransform& root) {
    Run(root, 0);
    Run(root, 1);
}

void LayoutPass::Run(RectTransform& rect, int axis) {
    const SceneObject& object = rect.Owner();
    // The mark survives the width walk so that the height walk takes the same branches. An
    // inactive object keeps its mark for a later pass.
    if (!rect.needsLayout || !object.IsActive()) return;

    if (const auto* fitter = FindEnabled<ContentFitter>(object)) fitter->Fit(axis);
    if (auto* group = FindEnabled<LayoutGroup>(object)) group->Arrange(axis);
    for (const auto& child : object.Children()) {
        if (RectTransform* childRect = RectTransform::Find(*child)) Run(*childRect, axis);
    }
    // Only now, because resizing a child asks again for everything above it.
    if (axis == 1) rect.needsLayout = false;
}

}
