#pragma once

#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace engine {

/// A joint's placement in its parent's space.
struct JointPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
};

template <class Value>
struct Keyframes {
    std::vector<float> times;  ///< Seconds, rising.
    std::vector<Value> values;
};

/// How one joint moves. A part without keys is left alone.
struct JointTrack {
    void Sample(float time, JointPose& pose) const;

    std::string joint;  ///< The name of a scene object.
    Keyframes<Vector3> positions;
    Keyframes<Quaternion> rotations;
    Keyframes<Vector3> scales;
};

/// A movement of rigid joints, from a model file.
class AnimationClip final : public Asset {
public:
    float length = 0;  ///< Seconds.
    std::vector<JointTrack> tracks;
};

}
