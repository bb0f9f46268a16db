#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/transform.h"

namespace engine {

/// Poses the joints below its object, which it finds by name, as its controller and its parameters say.
class Animator final : public Component {
public:
    static constexpr int NoParameter = -1;

    static void Describe(TypeBuilder<Animator>& type);

    /// `NoParameter`, with a warning, if the controller lists none of that name.
    int ParameterId(std::string_view name) const;

    // An unknown id is ignored, and reads as zero.
    float GetFloat(int id) const;
    void SetFloat(int id, float value);
    bool GetBool(int id) const { return GetFloat(id) != 0; }
    void SetBool(int id, bool value) { SetFloat(id, value ? 1 : 0); }

private:
    struct Joint {
        Ref<Transform> transform;
        JointPose rest;
        JointPose blended;
    };

    struct BoundClip {
        const BlendedClip* source;
        std::vector<const JointTrack*> tracks;  ///< By joint; null where the clip leaves one at rest.
    };

    struct PlayingState {
        const AnimatorState* source;
        int when;
        int blend;
        std::vector<BoundClip> clips;
        float weight = 0;
        float phase = 0;  ///< 0 to 1 through the loop.
    };

    void OnCreate() override;
    void OnAfterFrame(float dt) override;

    void FindJoints();
    BoundClip Bind(const BlendedClip& clip) const;
    void CrossFade(float dt);
    void Play(PlayingState& state, float dt);
    void Mix(const BoundClip& clip, float phase, float weight);

    Ref<AnimatorController> controller;

    std::vector<float> parameters;
    int currentState = -1;
    std::vector<Joint> joints;
    std::vector<PlayingState> states;
    float mixedWeight = 0;
};

}
