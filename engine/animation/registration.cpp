/*
 * Registers the clip and controller assets with the component that plays them.
 */
#include "engine/animation/registration.h"

#include "engine/animation/animator.h"
#include "engine/core/type_builder.h"

namespace engine {

void RegisterAnimationTypes() {
    RegisterTypes<AnimationClip, AnimatorController, Animator>();
}

}
