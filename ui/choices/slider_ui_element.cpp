#include "ui/choices/slider_ui_element.h"

#include "engine/canvas/pointer/pointer_trigger.h"
#include "engine/core/number_text.h"
#include "ui/choices/value_format.h"

namespace Tolmark::Tools {
namespace {

constexpr float Tolerance = 0.001f;

/// Stores the value if it is far enough from the field's.
bool Change(float& field, float value) {
    const bool differs = std::abs(value - field) > Tolerance;
    if (differs) field = value;
    return differs;
}

}

void SliderUIElement::Describe(engine::TypeBuilder<SliderUIElement>& type) {
    using Self = SliderUIElement;
    type.Base<TitledRowUIElement>()
        .Field("slider", &Self::slider)
        .Field("valueText", &Self::valueText)
        .Field("sliderContainer", &Self::sliderContainer)
        .Field("minValue", &Self::minValue, &Self::SetMinValue)
        .Field("maxValue", &Self::maxValue, &Self::SetMaxValue)
        .Field("currentValue", &Self::currentValue, &Self::SetCurrentValue)
        .Field("useWholeNumbers", &Self::useWholeNumbers, &Self::SetUseWholeNumbers)
        .Field("valueFormat", &Self::valueFormat)
        .Field("changeSoundType", &Self::changeSoundType)
        .Field("onValueChanged", &Self::onValueChanged)
        .Field("onValueChangeCompleted", &Self::onValueChangeCompleted)
        .Property("NormalizedValue", &Self::NormalizedValue, &Self::SetNormalizedValue)
        .Method("ValueFormat", &Self::SetValueFormat)
        .Method("SetValueSilently", &Self::SetValueSilently)
        .Method("IncrementValue", &Self::IncrementValue)
        .Method("DecrementValue", &Self::DecrementValue)
        .Method("ResetToDefault", &Self::ResetToDefault);
}

void SliderUIElement::SetMinValue(float value) {
    if (!Change(minValue, value) || !slider) return;
    slider->SetMinValue(value);
    if (value > currentValue) SetCurrentValue(value);
}

void SliderUIElement::SetMaxValue(float value) {
    if (!Change(maxValue, value) || !slider) return;
    slider->SetMaxValue(value);
    if (value < currentValue) SetCurrentValue(value);
}

void SliderUIElement::SetUseWholeNumbers(bool value) {
    if (std::exchange(useWholeNumbers, value) == value) return;
    if (slider) slider->SetWholeNumbers(value);
    UpdateValueDisplay();
}

void SliderUIElement::SetValueFormat(const std::optional<std::string>& value) {
    if (value == valueFormat) return;
    valueFormat = value ? *value : DefaultFormat;
    UpdateValueDisplay();
}

void SliderUIElement::SetCurrentValue(float value) {
    if (!Accept(value)) return;
    if (slider) slider->SetValue(currentValue);
    UpdateValueDisplay();
    onValueChanged.Invoke(float{currentValue});
}

void SliderUIElement::SetValueSilently(float value) {
    if (!Accept(value)) return;
    if (slider) {
        slider->onValueChanged.RemoveListener(ChangeListener());
        slider->SetValue(currentValue);
        slider->onValueChanged.AddListener(ChangeListener());
    }
    UpdateValueDisplay();
}

float SliderUIElement::NormalizedValue() const {
    const float range = maxValue - minValue;
    return std::abs(range) < Tolerance ? 0 : (currentValue - minValue) / range;
}

void SliderUIElement::OnCreate() {
    TitledRowUIElement::OnCreate();
    if (slider) {
        SetupControl();
        SetupPointerUpEvent();
    }
    UpdateValueDisplay();
}

void SliderUIElement::OnDestroy() {
    if (!slider) return;
    slider->onValueChanged.RemoveListener(ChangeListener());
    if (const auto trigger = slider->Owner().GetComponent<engine::PointerTrigger>()) trigger->entries.clear();
}

void SliderUIElement::UpdateLayoutDirection() {
    TitledRowUIElement::UpdateLayoutDirection();
    if (!sliderRow) sliderRow.emplace(sliderContainer, valueText);
    sliderRow->Apply(IsRTL());
    AlignToStart(sliderContainer, IsRTL());
}

bool SliderUIElement::Accept(float value) {
    const float limited = engine::Clamp(value, minValue, maxValue);
    return Change(currentValue, useWholeNumbers ? std::nearbyint(limited) : limited);
}

void SliderUIElement::SetupControl() {
    slider->onValueChanged.RemoveListener(ChangeListener());  // There is one if a value was set while hidden.
    slider->SetMinValue(minValue);
    slider->SetMaxValue(maxValue);
    slider->SetWholeNumbers(useWholeNumbers);
    slider->SetValue(currentValue);
    slider->onValueChanged.AddListener(ChangeListener());
}

void SliderUIElement::SetupPointerUpEvent() {
    constexpr auto PointerUp = engine::PointerEventType::PointerUp;
    auto trigger = slider->Owner().GetComponent<engine::PointerTrigger>();
    if (!trigger) trigger = slider->Owner().AddComponent<engine::PointerTrigger>();
    std::erase_if(trigger->entries, [](const auto& entry) { return entry.eventType == PointerUp; });
    trigger->entries.push_back({PointerUp});
    trigger->entries.back().callback.AddListener({this, &SliderUIElement::OnPointerUp});
}

void SliderUIElement::OnSliderValueChanged(float value) {
    if (!Change(currentValue, value)) return;
    UpdateValueDisplay();
    onValueChanged.Invoke(value);
}

void SliderUIElement::OnPointerUp() {
    onValueChangeCompleted.Invoke(float{currentValue});
    PlayFeedback(changeSoundType);
}

void SliderUIElement::UpdateValueDisplay() const {
    if (!valueText) return;
    const float shown = useWholeNumbers ? static_cast<float>(engine::RoundToInt(currentValue)) : currentValue;
    const auto text = FormatValue(valueFormat, shown, useWholeNumbers);
    valueText->SetText(text ? *text : engine::FormatFixed(shown, useWholeNumbers ? 0 : 1));
}

}
