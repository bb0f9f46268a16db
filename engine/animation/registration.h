/*
 * Declares the call that registers the animation types.
 */
#pragma once

namespace engine {

void RegisterAnimationTypes();

}
