/*
 * Moves a content rect behind its viewport by drag, wheel, glide or a set position. All of these
 * go through Shift, which works out the hidden part from the current layout and limits it, so no
 * scroll offset is stored that could go stale. Drags add up their movement until OnAfterFrame
 * turns it into a velocity, which carries the content on after release.
 */
#include "engine/canvas/controls/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/core/type_builder.h"

namespace engine {
namespace {

constexpr float UnitsPerNotch = 72;
constexpr float VelocityFollowRate = 15;
constexpr float GlideDecayRate = 4;
constexpr float SlowestGlide = 5;

}

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("content", &ScrollView::content)
        .Field("horizontal", &ScrollView::horizontal)
        .Field("vertical", &ScrollView::vertical)
        .Field("verticalBar", &ScrollView::verticalBar)
        .Property("verticalPosition", &ScrollView::VerticalPosition, &ScrollView::SetVerticalPosition);
}

float ScrollView::VerticalPosition() const {
    // Content that fits counts as being at its top, which also avoids dividing by zero.
    return Excess().y > 0 ? Clamp01(Hidden().y / Excess().y) : 1;
}

void ScrollView::SetVerticalPosition(float position) {
    velocity = {};
    // Shift subtracts its argument from the hidden part: with an excess of 400, 100 hidden and a
    // position of 0.5, it is given -100 and leaves 200 hidden below.
    Shift({0, Hidden().y - position * Excess().y});
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    isDragged = true;
    velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Both points go through the same transform, so the difference is the movement in viewport
    // units, whatever the canvas scale.
    const Vector2 moved =
        Viewport().ScreenPointToLocal(event.position) - Viewport().ScreenPointToLocal(event.position - event.delta);
    draggedThisFrame += moved;
    Shift(moved);
}

void ScrollView::OnWheel(float notches) {
    velocity = {};
    Shift(notches * UnitsPerNotch * (vertical ? Vector2(0, -1) : Vector2(1, 0)));
}

void ScrollView::OnAfterFrame(float) {
    const float dt = Time().UnscaledDelta();
    if (!content || dt <= 0) return;
    if (isDragged) {
        // At 60 frames a second this goes a quarter of the way to the frame's speed, so a finger
        // that rests before lifting leaves little glide.
        velocity = Lerp(velocity, draggedThisFrame / dt, VelocityFollowRate * dt);
    } else {
        // The exponential makes the glide independent of the frame rate, with about 2% of the
        // speed left after a second. It never reaches zero by itself, hence the cut at the slowest
        // speed.
        velocity *= glm::length(velocity) > SlowestGlide ? std::exp(-GlideDecayRate * dt) : 0;
    }
    draggedThisFrame = {};
    // Also at rest, since the content may have shrunk.
    Shift(isDragged ? Vector2() : velocity * dt);
    if (verticalBar) ShowBar();
}

RectTransform& ScrollView::Viewport() const {
    return RectTransform::Of(*content->Parent());
}

Vector2 ScrollView::Excess() const {
    return content->Size() - Viewport().Size();
}

Vector2 ScrollView::Hidden() const {
    // Adds the content's position to its own rect, which holds as long as the content is neither
    // turned nor scaled within the viewport.
    return Viewport().GetRect().Min() - Vector2(content->LocalPosition()) - content->GetRect().Min();
}

void ScrollView::Shift(Vector2 by) {
    const Vector2 excess = Excess(), hidden = Hidden();
    Vector2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // Content that fits has a negative excess: 60 units in a viewport of 100 with a pivot of 1
        // want -40 hidden below, which puts the content against the top.
        const float wanted =
            excess[axis] > 0 ? Clamp(hidden[axis] - by[axis], 0, excess[axis]) : excess[axis] * content->Pivot()[axis];
        position[axis] += hidden[axis] - wanted;
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::ShowBar() const {
    const bool isNeeded = Excess().y > 0.5f && content->Size().y > 0;
    verticalBar->Owner().SetActive(isNeeded);
    if (!isNeeded) return;
    // Content of 400 in a viewport of 100 has 0.75 out of view; at the top the bar spans 0.75 to
    // 1, at the bottom 0 to 0.25.
    const float outOfView = Excess().y / content->Size().y;
    const float below = VerticalPosition() * outOfView;
    verticalBar->SetAnchorMin({verticalBar->AnchorMin().x, below});
    verticalBar->SetAnchorMax({verticalBar->AnchorMax().x, below + 1 - outOfView});
}

}
