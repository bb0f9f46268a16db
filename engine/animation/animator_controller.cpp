/*
 * Names the fields of a controller, its states and their clips for the type system, each level
 * describing just its own members.
 */
#include "engine/animation/animator_controller.h"

#include "engine/core/type_builder.h"

namespace engine {

void BlendedClip::Describe(TypeBuilder<BlendedClip>& type) {
    type.Field("clip", &BlendedClip::clip).Field("threshold", &BlendedClip::threshold);
}

void AnimatorState::Describe(TypeBuilder<AnimatorState>& type) {
    // A fadeTime of zero or less makes the animator switch at once, and a speed of 2 runs the loop
    // twice as fast.
    type.Field("when", &AnimatorState::when)
        .Field("blend", &AnimatorState::blend)
        .Field("clips", &AnimatorState::clips)
        .Field("fadeTime", &AnimatorState::fadeTime)
        .Field("speed", &AnimatorState::speed);
}

void AnimatorController::Describe(TypeBuilder<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::parameters).Field("states", &AnimatorController::states);
}

}
