/*
 * Walks the object trees of the enabled canvases to paint them and to find what a pointer hits,
 * and lays them out. Painting and hit tests share one depth-first walk, VisitGraphics, which
 * carries alpha, clipping and pointer blocking down from parent to child, so both meet the
 * graphics in the same order. Canvases register through Add and Remove and stay sorted by their
 * order. Paint runs when the overlay asks for it, and settles the layout before it draws.
 */
#include "engine/canvas/canvas_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/find_enabled.h"
#include "engine/canvas/graphics/glyph_store.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/painter.h"
#include "engine/canvas/layout/layout_pass.h"
#include "engine/canvas/pointer/pointer_router.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/world.h"
#include "engine/input/input_devices.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

/// The fingers come before it.
constexpr std::size_t MousePointer = TouchSlotCount;

/// Pixels less of corner radius, so that a mask does not cut the smoothed edge off a frame of the same shape.
constexpr float SmoothEdgeAllowance = 3;

/// What the groups and masks above an object mean for it.
struct Inherited {
    const ClipRegion* clip;
    float alpha = 1;
    bool blocksRaycasts = true;
};

ClipRegion RegionOf(const RectTransform& mask, const ClipRegion* outer) {
    const Image* image = FindEnabled<Image>(mask.Owner());
    const Vector2 scale = glm::abs(mask.WorldScale());
    const float corner = image ? image->CornerSizeIn(mask.GetRect()) * std::min(scale.x, scale.y) : 0;
    return {mask.ScreenBounds(), std::max(0.0f, corner - SmoothEdgeAllowance), outer};
}

/// Calls the visitor with each shown graphic at and below the object, in the order of drawing.
template <class Visitor>
void VisitGraphics(const SceneObject& object, Inherited inherited, const Visitor& visitor) {
    // An inactive object, or one without a rect, hides its whole subtree.
    const RectTransform* rect = object.IsActive() ? RectTransform::Find(object) : nullptr;
    if (!rect) return;

    if (const auto* group = FindEnabled<CanvasGroup>(object)) {
        // Alpha and pointer blocking start again from their defaults, but the clip stays: no group
        // escapes a mask.
        if (group->ignoreParentGroups) inherited = {inherited.clip};
        inherited.alpha *= Clamp01(group->alpha);
        inherited.blocksRaycasts &= group->blocksRaycasts;
    }
    if (const auto* control = FindEnabled<Selectable>(object)) inherited.alpha *= control->Alpha();
    if (auto* graphic = FindEnabled<Graphic>(object)) visitor(*graphic, *rect, inherited);

    // Declared outside the branch because the children's clip points to it until the loop below
    // ends.
    ClipRegion region;
    if (FindEnabled<Mask>(object)) {
        region = RegionOf(*rect, inherited.clip);
        // The object's own graphic has been visited already, so its mask cuts only what is below
        // it.
        if (!inherited.clip->Touches(region.bounds)) return;
        inherited.clip = &region;
    }
    for (const auto& child : object.Children()) VisitGraphics(*child, inherited, visitor);
}

template <class Visitor>
void VisitGraphics(const Canvas& canvas, const Visitor& visitor) {
    const Vector2 size = ScreenSize();
    const ClipRegion screen{{0, 0, size.x, size.y}};
    VisitGraphics(canvas.Owner(), {&screen}, visitor);
}

}

CanvasSystem::CanvasSystem()
    : mousePosition(Devices().GetControl("<Mouse>/position")),
      mouseButton(Devices().GetControl("<Mouse>/leftButton")),
      mouseWheel(Devices().GetControl("<Mouse>/scroll")) {
    Use<Overlay>().painting.Add({this, &CanvasSystem::Paint});
}

Ref<SceneObject> CanvasSystem::HitTest(Vector2 point) const {
    // Visits go from the bottom up, so the last match is the topmost one.
    Ref<SceneObject> hit;
    for (const Canvas* canvas : canvases) {
        VisitGraphics(*canvas, [&](const Graphic& graphic, const RectTransform& rect, const Inherited& inherited) {
            const bool takesPointers = graphic.IsRaycastTarget() && inherited.blocksRaycasts;
            if (takesPointers && inherited.clip->Contains(point) && rect.ContainsScreenPoint(point))
                hit = graphic.Owner();
        });
    }
    return hit;
}

void CanvasSystem::UpdateLayout() {
    for (Canvas* canvas : canvases) {
        Guarded(canvas, [&] {
            canvas->Fit(ScreenSize());
            LayoutPass::Run(RectTransform::Of(*canvas));
        });
    }
}

void CanvasSystem::OnFrameStart() {
    PointerRouter& router = Use<PointerRouter>();
    for (std::size_t slot = 0; const Touch& touch : Devices().Touches())
        router.Update(slot++, touch.position, touch.IsDown());

    const Vector2 position = mousePosition.Value();
    const float notches = mouseWheel.Value().y;
    // The exchange stands first so that the position is stored even when the wheel has turned as
    // well.
    if (std::exchange(lastMousePosition, position) != position || notches != 0) router.Hover(position, notches);
    router.Update(MousePointer, position, mouseButton.IsPressed());
}

void CanvasSystem::Add(Canvas& canvas) {
    canvas.Fit(ScreenSize());
    // Goes after the canvases of equal order: adding 0 to 0, 0, 5 gives index 2, so the newest of
    // equals is drawn on top.
    canvases.insert(std::ranges::upper_bound(canvases, canvas.sortOrder, {}, &Canvas::sortOrder), &canvas);
}

void CanvasSystem::Paint() {
    if (canvases.empty()) return;
    UpdateLayout();
    GlyphStore& glyphs = Use<GlyphStore>();
    // An atlas that has started afresh has lost the glyphs that were painted before. It grows at most twice.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::uint32_t generation = glyphs.Atlas().Generation();
        // It clears the batcher first, so a repeated attempt replaces the quads.
        PaintGraphics();
        if (glyphs.Atlas().Generation() == generation) break;
    }
    glyphs.UpdateTexture();
    batcher.Submit(Use<Overlay>());
}

void CanvasSystem::PaintGraphics() {
    batcher.Clear();
    for (const Canvas* canvas : canvases) {
        VisitGraphics(*canvas, [&](Graphic& graphic, const RectTransform& rect, const Inherited& inherited) {
            Color tint = graphic.tint;
            tint.a *= inherited.alpha;
            // This leaves graphics out of the drawing only; HitTest does not look at alpha, so a
            // wholly faded one can still be hit.
            if (tint.a <= 0 || !inherited.clip->Touches(rect.ScreenBounds())) return;
            Painter painter(batcher, Use<GlyphStore>(), {rect.WorldMatrix(), canvas->Scale(), tint, *inherited.clip});
            painter.SetColor(graphic.GetColor());
            Guarded(&graphic, [&] { graphic.Paint(painter, rect.GetRect()); });
        });
    }
}

}
