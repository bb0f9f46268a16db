/*
 * Plays the controller's states on the joints below the animator. OnCreate resolves parameter
 * names to ids, collects the joints that some clip moves and binds each clip's tracks to them.
 * Each frame, CrossFade shifts weight towards the first state that holds, Play advances the states
 * that have weight and Mix averages their clips into one pose per joint, which is written to the
 * transforms last. Tracks are matched to joints by index, so the joint list must stay as OnCreate
 * built it.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"

namespace engine {
namespace {

const JointTrack* FindTrack(const AnimationClip& clip, const std::string& joint) {
    const auto found = std::ranges::find(clip.tracks, joint, &JointTrack::joint);
    return found == clip.tracks.end() ? nullptr : &*found;
}

bool Moves(const AnimatorController& controller, const std::string& joint) {
    return std::ranges::any_of(controller.states, [&](const AnimatorState& state) {
        return std::ranges::any_of(state.clips, [&](const BlendedClip& part) { return FindTrack(*part.clip, joint); });
    });
}

}

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("controller", &Animator::controller)
        .State("parameters", &Animator::parameters)
        .State("currentState", &Animator::currentState);
}

int Animator::ParameterId(std::string_view name) const {
    const auto& names = controller->parameters;
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    LogWarning("The animator of \"{}\" has no parameter \"{}\".", Name(), name);
    return NoParameter;
}

float Animator::GetFloat(int id) const {
    return id >= 0 && id < std::ssize(parameters) ? parameters[id] : 0;
}

void Animator::SetFloat(int id, float value) {
    // Infinities and NaN are refused, since they would spread through the blend into the joints;
    // the old value stays.
    if (id >= 0 && id < std::ssize(parameters) && std::isfinite(value)) parameters[id] = value;
}

void Animator::OnCreate() {
    // New parameters start at zero, so bools start unset. Before this the list is empty and
    // SetFloat has no effect.
    parameters.resize(controller->parameters.size());
    // Must precede Bind, which makes one track entry per joint.
    FindJoints();

    const auto idOf = [this](const std::string& name) { return name.empty() ? NoParameter : ParameterId(name); };
    for (const AnimatorState& source : controller->states) {
        // The state keeps pointers into the controller's lists, which must therefore not change
        // while it plays.
        PlayingState state{&source, idOf(source.when), idOf(source.blend)};
        for (const BlendedClip& clip : source.clips) state.clips.push_back(Bind(clip));
        states.push_back(std::move(state));
    }
}

void Animator::FindJoints() {
    // The search starts at the children, so the animator's own object is not posed.
    for (const auto& child : Owner().Children()) {
        child->Visit(Search::IncludeInactive, [this](SceneObject& object) {
            Transform& joint = object.GetTransform();
            if (Moves(*controller, object.Name())) {
                // The placement found now becomes the rest pose.
                joints.push_back({joint, {joint.LocalPosition(), joint.LocalRotation(), joint.LocalScale()}});
            }
            return true;
        });
    }
}

Animator::BoundClip Animator::Bind(const BlendedClip& clip) const {
    BoundClip bound{&clip};
    for (const Joint& joint : joints) bound.tracks.push_back(FindTrack(*clip.clip, joint.transform->Name()));
    return bound;
}

void Animator::OnAfterFrame(float dt) {
    CrossFade(dt);
    mixedWeight = 0;
    for (PlayingState& state : states) {
        if (state.weight > 0 && !state.clips.empty()) Play(state, dt);
    }
    // Nothing was mixed, so the joints keep the placement they have.
    if (mixedWeight == 0) return;

    for (const Joint& joint : joints) {
        if (!joint.transform) continue;
        joint.transform->SetLocalPosition(joint.blended.position);
        joint.transform->SetLocalRotation(joint.blended.rotation);
        joint.transform->SetLocalScale(joint.blended.scale);
    }
}

void Animator::CrossFade(float dt) {
    const auto current = std::ranges::find_if(
        states, [this](const PlayingState& state) { return state.source->when.empty() || GetBool(state.when); });
    // If no state holds, the weights stay and the last mix plays on.
    if (current == states.end()) return;
    const bool isFirst = std::exchange(currentState, static_cast<int>(current - states.begin())) < 0;
    // A state still fading out keeps its place in the loop when it is chosen again.
    if (current->weight == 0) current->phase = 0;

    // The other states share what is left as they did before, so that a fade may be interrupted without a jump.
    const float fadeTime = current->source->fadeTime;
    const float weight = isFirst || fadeTime <= 0 ? 1 : std::min(1.0f, current->weight + dt / fadeTime);
    // With the current state at 0.25 and the others sharing 0.75, a step to 0.5 gives 0.5 / 0.75 =
    // 2/3, so the others drop to 0.5 and the sum stays 1. At full weight the division by zero is
    // avoided.
    const float remainder = weight < 1 ? (1 - weight) / (1 - current->weight) : 0;
    for (PlayingState& state : states) state.weight *= remainder;
    // Set after the loop, which has scaled this state too.
    current->weight = weight;
}

void Animator::Play(PlayingState& state, float dt) {
    const float value = GetFloat(state.blend);
    // The last clip is left out of the search and so serves as the fallback. With thresholds 0, 2
    // and 6 and value 3, `from` is the clip at 2, `above` the one at 6, and the fraction 0.25.
    const auto above = std::ranges::find_if(state.clips.begin(), state.clips.end() - 1,
                                            [&](const BoundClip& clip) { return clip.source->threshold > value; });
    const BoundClip& from = above == state.clips.begin() ? *above : *(above - 1);
    const float fraction = InverseLerp(from.source->threshold, above->source->threshold, value);

    const auto loopsPerSecond = [](const BoundClip& clip) { return 1 / std::max(clip.source->clip->length, 0.001f); };
    // Speeds are blended as loops per second so that both clips share one phase. Clips of 1 s and
    // 0.5 s at fraction 0.25 run at 1.25 loops per second.
    const float rate = Lerp(loopsPerSecond(from), loopsPerSecond(*above), fraction);
    state.phase = Repeat(state.phase + dt * state.source->speed * rate, 1);

    Mix(from, state.phase, state.weight * (1 - fraction));
    Mix(*above, state.phase, state.weight * fraction);
}

void Animator::Mix(const BoundClip& clip, float phase, float weight) {
    if (weight <= 0) return;
    const bool isFirst = mixedWeight == 0;
    mixedWeight += weight;
    // A running average: weights 0.5, 0.3 and 0.2 get shares 1, 0.375 and 0.2, which leaves each
    // with its own weight in the end.
    const float share = weight / mixedWeight;
    const float time = phase * clip.source->clip->length;

    for (std::size_t i = 0; i < joints.size(); ++i) {
        // Starting from rest means that a joint this clip does not move is drawn towards its rest
        // pose.
        JointPose pose = joints[i].rest;
        if (clip.tracks[i]) clip.tracks[i]->Sample(time, pose);
        JointPose& blended = joints[i].blended;
        blended =
            isFirst ? pose
                    : JointPose{Lerp(blended.position, pose.position, share),
                                Slerp(blended.rotation, pose.rotation, share), Lerp(blended.scale, pose.scale, share)};
    }
}

}
