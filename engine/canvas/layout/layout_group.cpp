/*
 * Measures the children of a group and places them, one axis at a time. `Measure` and both
 * arranging methods walk the children through `ForEachChild`, so they agree on who takes part and
 * on what each one asks for. Along the main axis the sizes add up and share the room; across it
 * each child is fitted on its own. `Arrange` reads the size of the group's own rect, so that must
 * be settled for the axis before the call.
 */
#include "engine/canvas/layout/layout_group.h"

#include "engine/canvas/find_enabled.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/type_builder.h"

namespace engine {

void Padding::Describe(TypeBuilder<Padding>& type) {
    type.Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);
}

void Describe(EnumBuilder<ChildAlignment>& type) {
    using enum ChildAlignment;
    type.Value("TopLeft", TopLeft).Value("TopCenter", TopCenter).Value("TopRight", TopRight);
    type.Value("MiddleLeft", MiddleLeft).Value("MiddleCenter", MiddleCenter).Value("MiddleRight", MiddleRight);
    type.Value("BottomLeft", BottomLeft).Value("BottomCenter", BottomCenter).Value("BottomRight", BottomRight);
}

void Describe(EnumBuilder<ChildSizing>& type) {
    type.Value("Own", ChildSizing::Own).Value("Preferred", ChildSizing::Preferred).Value("Fill", ChildSizing::Fill);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding)
        .Field("spacing", &LayoutGroup::spacing)
        .Field("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment)
        .Field("reverseOrder", &LayoutGroup::reverseOrder, &LayoutGroup::SetReverseOrder)
        .Field("childWidth", &LayoutGroup::childWidth, &LayoutGroup::SetChildWidth)
        .Field("childHeight", &LayoutGroup::childHeight, &LayoutGroup::SetChildHeight);
}

/// Calls the function with each child that takes part and with what it asks for, in the order of display.
template <class Function>
void LayoutGroup::ForEachChild(int axis, Function function) const {
    const ChildSizing sizing = axis == 0 ? childWidth : childHeight;
    const auto& children = Owner().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        // Reversing changes only the order of the walk, not the child list: with three children,
        // the first step takes index 2.
        const SceneObject& child = *children[reverseOrder ? children.size() - 1 - i : i];
        RectTransform* rect = RectTransform::Find(child);
        const auto* element = FindEnabled<LayoutElement>(child);
        if (!child.IsActive() || !rect || (element && element->IgnoresLayout())) continue;

        const float own = rect->Size()[axis];
        const auto* fitter = FindEnabled<ContentFitter>(child);
        const bool isFitted = fitter && (axis == 0 ? fitter->fitWidth : fitter->fitHeight);
        // Equal min and preferred with no weight pin the child to its current size, however much
        // room there is.
        LayoutSize size = sizing == ChildSizing::Own && !isFitted ? LayoutSize{own, own} : MeasureObject(child, axis);
        // The child's own fitter will set its rect to the preferred size, so the group reserves
        // exactly that. The weight is dropped, or the group would hand out room that the fitter
        // takes back.
        if (isFitted) size = {size.preferred, size.preferred};
        // A weight that the child asks for itself is kept: next to a child with weight 3, one
        // without a weight gets 1, a quarter of the spare room.
        if (sizing == ChildSizing::Fill && !isFitted && size.flexible == 0) size.flexible = 1;
        function(*rect, size);
    }
}

LayoutSize LayoutGroup::Measure(int axis) {
    LayoutSize total;
    float gap = 0;
    ForEachChild(axis, [&](RectTransform&, LayoutSize child) {
        if (axis == mainAxis) {
            total = {total.min + gap + child.min, total.preferred + gap + child.preferred,
                     total.flexible + child.flexible};
            // Still zero at the first child, so three children get two gaps.
            gap = spacing;
        } else {
            // Across the main axis the children lie side by side, so the largest wish in each part
            // decides.
            total = {std::max(total.min, child.min), std::max(total.preferred, child.preferred),
                     std::max(total.flexible, child.flexible)};
        }
    });
    return {total.min + PaddingOf(axis), total.preferred + PaddingOf(axis), total.flexible};
}

void LayoutGroup::Arrange(int axis) {
    const int alignment = static_cast<int>(childAlignment);
    // Relies on the enum running row by row, three to a row. `BottomCenter` is 7: 7 % 3 = 1 gives
    // 0.5 for the width, and 7 / 3 = 2 gives 1 for the height. The result is the part of the spare
    // room that goes before the children.
    const float shareBefore = static_cast<float>(axis == 0 ? alignment % 3 : alignment / 3) / 2;
    const auto inset = static_cast<float>(axis == 0 ? padding.left : padding.top);
    const float room = RectTransform::Of(*this).Size()[axis];
    if (axis == mainAxis) {
        // The full size is passed, because the total it is compared with already includes the
        // padding. Across, no such total is used, so the padding is taken off first.
        ArrangeAlong(room, inset, shareBefore);
    } else {
        ArrangeAcross(room - PaddingOf(axis), inset, shareBefore);
    }
}

void LayoutGroup::ArrangeAlong(float room, float inset, float shareBefore) {
    const LayoutSize total = Measure(mainAxis);
    // All children move from min to preferred by the same fraction. With a total min of 100, a
    // total preferred of 200 and a room of 150 it is 0.5, and each child ends up halfway between
    // its own two sizes.
    const float growth = InverseLerp(total.min, total.preferred, room);
    const float spare = room - Lerp(total.min, total.preferred, growth);
    // Spare room of 60 over a total weight of 3 gives 20 for each unit of weight. A shortage is
    // not shared out here, so flexible children never shrink by weight.
    const float perWeight = total.flexible > 0 ? std::max(spare, 0.0f) / total.flexible : 0;
    // Alignment counts only when no child takes up the spare room. A negative spare works too: at
    // -40, a centered row starts 20 earlier and sticks out equally at both ends.
    if (perWeight == 0) inset += spare * shareBefore;
    ForEachChild(mainAxis, [&](RectTransform& rect, LayoutSize child) {
        const float size = Lerp(child.min, child.preferred, growth) + child.flexible * perWeight;
        rect.SetSpan(mainAxis, inset, size);
        inset += size + spacing;
    });
}

void LayoutGroup::ArrangeAcross(float room, float inset, float shareBefore) const {
    const int axis = 1 - mainAxis;
    ForEachChild(axis, [&](RectTransform& rect, LayoutSize child) {
        // In a room of 100, a child with min 20 and preferred 60 gets 60, and when centered starts
        // 20 in. With a weight it gets the whole 100.
        const float size = Clamp(room, child.min, child.flexible > 0 ? room : child.preferred);
        rect.SetSpan(axis, inset + (room - size) * shareBefore, size);
    });
}

float LayoutGroup::PaddingOf(int axis) const {
    return static_cast<float>(axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
}

}
