#pragma once

#include "engine/canvas/controls/slider.h"
#include "ui/choices/titled_row.h"

namespace Tolmark::Tools {

/// A slider with a title and its value as text. Changes of a thousandth or less are ignored.
class SliderUIElement final : public TitledRowUIElement {
public:
    static constexpr std::string_view DefaultFormat = "{0:F1}";

    static void Describe(engine::TypeBuilder<SliderUIElement>& type);

    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    bool UseWholeNumbers() const { return useWholeNumbers; }
    void SetUseWholeNumbers(bool value);
    /// As `FormatValue` reads it.
    const std::string& ValueFormat() const { return valueFormat; }
    void SetValueFormat(const std::optional<std::string>& value);

    float CurrentValue() const { return currentValue; }
    /// Kept within the limits; as a whole number, halves go to the even neighbour.
    void SetCurrentValue(float value);
    /// The same without `OnValueChanged`.
    void SetValueSilently(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float share) { SetCurrentValue(engine::Lerp(minValue, maxValue, share)); }
    void IncrementValue(float amount) { SetCurrentValue(currentValue + amount); }
    void DecrementValue(float amount) { SetCurrentValue(currentValue - amount); }
    void ResetToDefault() { SetCurrentValue((minValue + maxValue) / 2); }

    engine::SceneEvent<float>& OnValueChanged() { return onValueChanged; }
    /// At each release of the control, whether the value has changed or not.
    engine::SceneEvent<float>& OnValueChangeCompleted() { return onValueChangeCompleted; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void UpdateLayoutDirection() override;

    /// Limits and rounds the value, and stores it if that is a change.
    bool Accept(float value);
    void SetupControl();
    /// Takes the place of the pointer-up entries of the control's trigger.
    void SetupPointerUpEvent();
    engine::Callback<float> ChangeListener() { return {this, &SliderUIElement::OnSliderValueChanged}; }
    void OnSliderValueChanged(float value);
    void OnPointerUp();
    void UpdateValueDisplay() const;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> valueText;
    engine::Ref<engine::HorizontalLayout> sliderContainer;
    float minValue = 0;
    float maxValue = 100;
    float currentValue = 50;
    bool useWholeNumbers = false;
    std::string valueFormat{DefaultFormat};
    UISoundType changeSoundType = UISoundType::Click;
    engine::SceneEvent<float> onValueChanged;
    engine::SceneEvent<float> onValueChangeCompleted;

    std::optional<MirroredRow> sliderRow;
};

}
