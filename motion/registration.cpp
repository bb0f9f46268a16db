/*
 * Registers the types that motion code works with: first those of the canvas and the foundation,
 * then the game's own animation, copy and shake classes, and last the toolkit's animators and
 * shakers.
 */
#include "motion/registration.h"

#include "engine/canvas/registration.h"
#include "foundation/registration.h"
#include "motion/presets/transform_animation.h"
#include "motion/presets/transform_copier.h"
#include "motion/shake/shake_processor.h"
#include "motion/shake/transform_shaker.h"
#include "motion/steps/step_animator.h"

namespace {

void RegisterOwnTypes() {
    using namespace Logic::Global;
    engine::RegisterTypes<TransformAnimation, RectTransformAnimation, TransformCopier, TransformShaker,
                          TransformShakeProcessor, TransformShakePresetEventChannel,
                          TransformShakePresetEventListener>();

    using namespace Data::Global;
    engine::RegisterTypes<TransformAnimationPreset, RectTransformAnimationPreset, TransformCopierPreset,
                          TransformShakePreset>();
}

// TransformShaker and TransformShakePreset exist in both groups. Separate functions keep the using
// directives apart, so that these names do not become ambiguous.
void RegisterToolkitTypes() {
    using namespace Tolmark::Tools;
    engine::RegisterTypes<RectTransformAnimator, RectTransformAnimatorData, TransformAnimator, TransformAnimatorData,
                          TransformShaker, TransformShakePreset>();
}

}

void RegisterMotionTypes() {
    engine::RegisterCanvasTypes();
    RegisterFoundationTypes();
    RegisterOwnTypes();  // First, so that the simple names are the game's.
    RegisterToolkitTypes();
}
