/*
 * Fits a canvas's root rect to the screen and decides whether the groups over an object let its
 * controls work. While enabled, a canvas is registered with CanvasSystem, which calls Fit.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/find_enabled.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/type_builder.h"
#include "engine/core/world.h"

namespace engine {

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("sortOrder", &Canvas::sortOrder)
        .Field("referenceHeight", &Canvas::referenceHeight)
        .Field("minimumWidth", &Canvas::minimumWidth)
        .State("scale", &Canvas::scale);
}

void Canvas::OnEnable() {
    Use<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable() {
    Use<CanvasSystem>().Remove(*this);
}

void Canvas::Fit(Vector2 screenSize) {
    // At least one pixel each way, so that the scale, a divisor below, is never zero.
    screenSize = glm::max(screenSize, 1.0f);
    // With the defaults, 960 by 1080 pixels give min(1080 / 720, 960 / 960) = 1, so the width
    // decides.
    scale =
        referenceHeight > 0 ? std::min(screenSize.y / referenceHeight, screenSize.x / std::max(minimumWidth, 1.0f)) : 1;
    RectTransform& rect = RectTransform::Of(*this);
    rect.SetLocalScale(Vector3(scale));
    rect.SetSizeDelta(screenSize / scale);
    rect.SetAnchoredPosition(screenSize * rect.Pivot());
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha)
        .Range(0, 1)
        .Field("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

// The nearest group that is locked or ignores its parents settles it; with none up to the root,
// the answer is yes.
bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    if (const CanvasGroup* group = FindEnabled<CanvasGroup>(object)) {
        if (!group->interactable || group->ignoreParentGroups) return group->interactable;
    }
    return !object.Parent() || AllowsInteraction(*object.Parent());
}

}
