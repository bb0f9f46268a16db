#pragma once

#include "engine/canvas/pointer/pointer_handlers.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene_event.h"

namespace Logic::UI::Car {

/// An on-screen wheel that is turned by dragging round its centre, and returns when let go. Angles are degrees,
/// counter-clockwise from straight up.
class CarUISteeringWheel final : public engine::Component, public engine::PressHandler, public engine::DragHandler {
public:
    static void Describe(engine::TypeBuilder<CarUISteeringWheel>& type);

    /// -1 to 1, positive for clockwise; in every fixed step unless the wheel is at rest.
    engine::SceneEvent<float> getSteerAngle;

private:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnFixedStep(float dt) override;

    engine::Ref<engine::RectTransform> steeringWheel;
    float lerpSpeed = 5;
    float maxRotation = 270;
    float initialAngle = 0;

    float targetAngle = 0;
    float mathPreviousAngle = 0;  ///< Of the finger; 0 stands for none.
    float currentAngle = 0;
    bool isPressed = false;
};

}
