/*
 * Turns look actions into pointer deltas on one channel and the view action into an event on
 * another. Touches take a path of their own, as only fingers in part of the screen may turn the
 * camera.
 */
#include "control/input/camera_input_reader.h"

#include "engine/input/input_devices.h"
#include "engine/platform/screen.h"

namespace Logic::Input {

void CameraInputReader::Describe(engine::TypeBuilder<CameraInputReader>& type) {
    type.Field("pointerDeltaPosition", &CameraInputReader::pointerDeltaPosition)
        .Field("changeCameraView", &CameraInputReader::changeCameraView)
        .Field("touchscreenWidthDivider", &CameraInputReader::touchscreenWidthDivider)
        .Field("reverseTouchscreenWidth", &CameraInputReader::reverseTouchscreenWidth);
}

void CameraInputReader::OnLook(const CallbackContext& context) {
    if (context.control.GetDevice() == engine::Device::Touchscreen) return RaiseTouchDeltas();
    pointerDeltaPosition->Raise(context.ReadVector2());
}

void CameraInputReader::RaiseTouchDeltas() const {
    bool hasRaised = false;
    for (const engine::Touch& touch : engine::Devices().Touches()) {
        if (touch.phase != engine::TouchPhase::Moved) continue;
        // At a width of 1920 and a divider of 2 the line is at 960: a finger at 1200 counts
        // normally, one at 700 when reversed, and one exactly on the line in neither case.
        const float threshold = static_cast<float>(engine::ScreenSize().x) / touchscreenWidthDivider->value;
        if (reverseTouchscreenWidth->value ? touch.position.x < threshold : touch.position.x > threshold) {
            pointerDeltaPosition->Raise(touch.delta);
            hasRaised = true;
        }
    }
    // A listener that keeps the last delta, as CameraController does, would go on turning without
    // this zero.
    if (!hasRaised) pointerDeltaPosition->Raise({});
}

void CameraInputReader::OnChangeCameraPosition(const CallbackContext& context) {
    if (context.IsPerformed()) changeCameraView->Raise();
}

}
