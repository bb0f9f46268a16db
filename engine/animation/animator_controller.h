#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/ref.h"

namespace engine {

struct BlendedClip {
    static void Describe(TypeBuilder<BlendedClip>& type);

    Ref<AnimationClip> clip;
    float threshold = 0;  ///< The value of the state's blend parameter at which this clip plays alone.
};

/// Clips that loop in step with each other.
struct AnimatorState {
    static void Describe(TypeBuilder<AnimatorState>& type);

    std::string when;                ///< The bool parameter that must be set; empty for a state that always holds.
    std::string blend;               ///< The float parameter that blends between the clips.
    std::vector<BlendedClip> clips;  ///< By rising threshold.
    float fadeTime = 0.15f;          ///< Seconds that the cross-fade into this state takes.
    float speed = 1;
};

/// Tells an `Animator` what to play: the first of the states that holds.
class AnimatorController final : public Asset {
public:
    static void Describe(TypeBuilder<AnimatorController>& type);

    std::vector<std::string> parameters;
    std::vector<AnimatorState> states;
};

}
