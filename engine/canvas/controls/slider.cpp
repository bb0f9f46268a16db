/*
 * Keeps a number between two limits and shows it through the anchors of a fill and a handle.
 * Changes go through SetValueSilently, which limits, rounds and shows the value; SetValue adds the
 * event if the result differs from before. A drag turns the pointer's place on the track into a
 * value, and ShowValue maps the value back to a place.
 */
#include "engine/canvas/controls/slider.h"

#include "engine/core/type_builder.h"

namespace engine {
namespace {

// Touches one axis only, so the anchors across the slider stay as they were laid out.
void SetAnchors(const Ref<RectTransform>& rect, int axis, float from, float to) {
    if (!rect) return;
    Vector2 min = rect->AnchorMin(), max = rect->AnchorMax();
    min[axis] = from;
    max[axis] = to;
    rect->SetAnchorMin(min);
    rect->SetAnchorMax(max);
}

}

void Describe(EnumBuilder<SliderDirection>& type) {
    using enum SliderDirection;
    type.Value("LeftToRight", LeftToRight).Value("RightToLeft", RightToLeft);
    type.Value("BottomToTop", BottomToTop).Value("TopToBottom", TopToBottom);
}

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Base<Selectable>()
        .Field("minValue", &Slider::minValue, &Slider::SetMinValue)
        .Field("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
        .Field("value", &Slider::value, &Slider::SetValue)
        .Field("direction", &Slider::direction, &Slider::SetDirection)
        .Property("rightToLeft", &Slider::IsRightToLeft, &Slider::SetRightToLeft)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValueSilently", &Slider::SetValueSilently);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueSilently(wanted);
    // Compares the limited result, so asking for 2 when the value already rests at a maximum of 1
    // raises nothing. The event gets a copy, since a handler may set the slider again.
    if (value != before) onValueChanged.Invoke(float{value});
}

void Slider::SetMinValue(float limit) {
    minValue = limit;
    // Setting the value to itself applies the new limit. Even if the value stays, its share of the
    // range changes, so it has to be shown again.
    SetValue(value);
}

void Slider::SetMaxValue(float limit) {
    maxValue = limit;
    // Lowering the maximum from 10 to 5 with a value of 8 moves it to 5 and raises the event.
    SetValue(value);
}

void Slider::SetWholeNumbers(bool isWhole) {
    wholeNumbers = isWhole;
    SetValue(value);
}

void Slider::SetValueSilently(float wanted) {
    // NaN differs even from itself, so once stored it would look like a change at the next
    // comparison.
    if (std::isnan(wanted)) return;
    value = Clamp(wanted, minValue, maxValue);
    if (wholeNumbers) value = std::nearbyint(value);
    ShowValue();
}

void Slider::SetDirection(SliderDirection newDirection) {
    direction = newDirection;
    ShowValue();
}

void Slider::SetRightToLeft(bool fromRight) {
    if (Axis() == 0) SetDirection(fromRight ? SliderDirection::RightToLeft : SliderDirection::LeftToRight);
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    // Brings the loaded value within the loaded limits and places fill and handle, without an
    // event.
    SetValueSilently(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const RectTransform& track = RectTransform::Of(handle ? *handle->Parent() : GetTransform());
    const Rect span = track.GetRect();
    const float share =
        InverseLerp(span.Min()[Axis()], span.Max()[Axis()], track.ScreenPointToLocal(event.position)[Axis()]);
    // From 0 to 10 and right to left, a pointer at a quarter of the track gives 7.5. SetValue
    // holds a pointer beyond the ends to the limits.
    SetValue(std::lerp(minValue, maxValue, IsReversed() ? 1 - share : share));
}

void Slider::ShowValue() const {
    const float share = InverseLerp(minValue, maxValue, value);
    const float place = IsReversed() ? 1 - share : share;
    // A share of 0.3 fills from 0 to 0.3, or from 0.7 to 1 when reversed.
    SetAnchors(fill, Axis(), IsReversed() ? place : 0, IsReversed() ? 1 : place);
    SetAnchors(handle, Axis(), place, place);
}

}
