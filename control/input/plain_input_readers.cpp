/*
 * Lists for the engine's type builder the event channels that the three readers raise.
 */
#include "control/input/plain_input_readers.h"

namespace Logic::Input {

void PlayerInputReader::Describe(engine::TypeBuilder<PlayerInputReader>& type) {
    // Each key is a plain string beside the member pointer, so renaming a member leaves its key as
    // it was until the string is changed too.
    type.Field("onMove", &PlayerInputReader::onMove)
        .Field("onJump", &PlayerInputReader::onJump)
        .Field("onCrouch", &PlayerInputReader::onCrouch)
        .Field("onSprint", &PlayerInputReader::onSprint)
        .Field("onDance", &PlayerInputReader::onDance)
        .Field("onFly", &PlayerInputReader::onFly);
}

void HelicopterInputReader::Describe(engine::TypeBuilder<HelicopterInputReader>& type) {
    type.Field("lift", &HelicopterInputReader::lift)
        .Field("turn", &HelicopterInputReader::turn)
        .Field("move", &HelicopterInputReader::move);
}

void ControllerInputReader::Describe(engine::TypeBuilder<ControllerInputReader>& type) {
    type.Field("onSwap", &ControllerInputReader::onSwap);
}

}
