/*
 * Lets a finger turn a wheel and reports the steering. The pointer handlers only move targetAngle,
 * and OnFixedStep alone moves currentAngle after it, rotates the wheel and raises the event, so
 * steering stays smooth however unevenly drags arrive.
 */
#include "control/input/car_ui_steering_wheel.h"

#include "engine/core/type_builder.h"

namespace Logic::UI::Car {
namespace {

constexpr float RestAngle = 0.01f;

}

void CarUISteeringWheel::Describe(engine::TypeBuilder<CarUISteeringWheel>& type) {
    using Self = CarUISteeringWheel;
    type.Field("steeringWheel", &Self::steeringWheel)
        .Field("lerpSpeed", &Self::lerpSpeed)
        .Field("maxRotation", &Self::maxRotation)
        .Field("initialAngle", &Self::initialAngle)
        .Field("getSteerAngle", &Self::getSteerAngle)
        .State("targetAngle", &Self::targetAngle)
        .State("mathPreviousAngle", &Self::mathPreviousAngle)
        .State("currentAngle", &Self::currentAngle)
        .State("isPressed", &Self::isPressed);
}

void CarUISteeringWheel::OnPointerDown(const engine::PointerEvent&) {
    isPressed = true;
    // Holds the wheel where it was caught, even halfway through its return.
    targetAngle = currentAngle;
}

void CarUISteeringWheel::OnDrag(const engine::PointerEvent& event) {
    const engine::Vector2 spoke = engine::Normalized(event.position - engine::Vector2(steeringWheel->Position()));
    // With x before y the angle is measured from straight up: a spoke of (1, 0) gives -90 and (-1,
    // 0) gives 90.
    const float angle = -std::atan2(spoke.x, spoke.y) * engine::DegreesPerRadian;

    // The shorter way round, so that crossing the bottom is no full turn.
    const float turn = mathPreviousAngle == 0 ? 0 : std::remainder(angle - mathPreviousAngle, 360.0f);
    // Adding up turns lets the target pass 180: a finger going from 170 to -170 adds 20, not -340.
    targetAngle = engine::Clamp(targetAngle + turn, -maxRotation, maxRotation);
    mathPreviousAngle = angle;
}

void CarUISteeringWheel::OnPointerUp(const engine::PointerEvent&) {
    isPressed = false;
    // Makes the first drag of the next press add no turn, so the wheel does not jump to the
    // finger.
    mathPreviousAngle = 0;
    targetAngle = initialAngle;
}

void CarUISteeringWheel::OnFixedStep(float dt) {
    if (!isPressed && std::abs(currentAngle) <= RestAngle) return;
    currentAngle = engine::Lerp(currentAngle, targetAngle, dt * lerpSpeed);
    steeringWheel->SetLocalRotation(engine::AngleAxis(currentAngle, engine::WorldForward));
    // At 135 of 270 degrees counter-clockwise this sends -0.5.
    getSteerAngle.Invoke(-currentAngle / maxRotation);
}

}
