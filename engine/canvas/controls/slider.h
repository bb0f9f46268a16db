#pragma once

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/rect_transform.h"

namespace engine {

template <class Enum>
class EnumBuilder;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
void Describe(EnumBuilder<SliderDirection>& type);

/// A value between two limits. It moves the anchors of its fill and its handle; the handle's parent is the track.
class Slider final : public Selectable, public DragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    float Value() const { return value; }
    /// Keeps it within the limits, and raises `onValueChanged` if that is a change. So do the next three setters.
    void SetValue(float wanted);
    float MinValue() const { return minValue; }
    void SetMinValue(float limit);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float limit);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool isWhole);
    void SetValueSilently(float wanted);

    SliderDirection Direction() const { return direction; }
    void SetDirection(SliderDirection newDirection);
    /// A horizontal slider that fills from the right; setting it turns a horizontal slider and leaves a vertical one.
    bool IsRightToLeft() const { return direction == SliderDirection::RightToLeft; }
    void SetRightToLeft(bool fromRight);

    SceneEvent<float> onValueChanged;

private:
    void OnCreate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    int Axis() const { return direction >= SliderDirection::BottomToTop ? 1 : 0; }
    bool IsReversed() const {
        return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    }
    void ShowValue() const;

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
};

}
