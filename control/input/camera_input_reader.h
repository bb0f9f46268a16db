#pragma once

#include "control/input/input_reader.h"
#include "foundation/events/typed_channels.h"
#include "foundation/variables/variables.h"

namespace Logic::Input {

class CameraInputReader final : public MapReader<ICameraActions, &PlayerInputSystem::Camera> {
public:
    static void Describe(engine::TypeBuilder<CameraInputReader>& type);

    CameraInputReader()
        : MapReader({"Enabled camera inputs", "Disabled camera inputs", "Error setting up camera input: "}) {}

private:
    void OnLook(const CallbackContext& context) override;
    void OnChangeCameraPosition(const CallbackContext& context) override;

    /// Raises the delta of each finger that moves in the look area, or zero if none does.
    void RaiseTouchDeltas() const;

    engine::Ref<Global::Vector2EventChannel> pointerDeltaPosition;
    engine::Ref<Global::VoidEventChannel> changeCameraView;
    engine::Ref<Data::Global::FloatVariable> touchscreenWidthDivider;  ///< The look area begins at width / this.
    engine::Ref<Data::Global::BoolVariable> reverseTouchscreenWidth;   ///< It lies left of that line, not right.
};

}
