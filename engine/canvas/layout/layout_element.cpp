/*
 * Settles what one object asks for along one axis and passes that to the rect when a fitter is on.
 * `MeasureObject` starts from the enabled layout source, or from zeros if there is none, and lets
 * an enabled `LayoutElement` have the last word.
 */
#include "engine/canvas/layout/layout_element.h"

#include "engine/canvas/find_enabled.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/type_builder.h"

namespace engine {

LayoutSize MeasureObject(const SceneObject& object, int axis) {
    auto* source = FindEnabled<LayoutSource>(object);
    LayoutSize size = source ? source->Measure(axis) : LayoutSize{};
    if (const auto* element = FindEnabled<LayoutElement>(object)) element->Overrule(size, axis);
    return size;
}

void LayoutComponent::RequestLayout() const {
    if (RectTransform* rect = RectTransform::Find(Owner())) rect->RequestLayout();
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minSize", &LayoutElement::minSize)
        .Field("preferredSize", &LayoutElement::preferredSize)
        .Field("flexibleSize", &LayoutElement::flexibleSize);
}

// Zero counts as a wish and replaces the measured part; the default of -1 leaves it alone.
void LayoutElement::Overrule(LayoutSize& size, int axis) const {
    if (minSize[axis] >= 0) size.min = minSize[axis];
    if (preferredSize[axis] >= 0) size.preferred = preferredSize[axis];
    if (flexibleSize[axis] >= 0) size.flexible = flexibleSize[axis];
    // Keeps preferred from falling below min: a min of 100 over a measured preferred of 60 gives
    // 100 for both.
    size.preferred = std::max(size.preferred, size.min);
}

void ContentFitter::Describe(TypeBuilder<ContentFitter>& type) {
    type.Field("fitWidth", &ContentFitter::fitWidth).Field("fitHeight", &ContentFitter::fitHeight);
}

void ContentFitter::Fit(int axis) const {
    if (axis == 0 ? fitWidth : fitHeight)
        RectTransform::Of(*this).SetSize(axis, MeasureObject(Owner(), axis).preferred);
}

}
