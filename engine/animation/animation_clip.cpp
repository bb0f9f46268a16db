/*
 * Samples a joint's keyed position, rotation and scale at a given time.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {
namespace {

template <class Value, class Blend>
void SampleKeys(const Keyframes<Value>& keys, float time, Value& value, Blend blend) {
    if (keys.times.empty()) return;
    // With keys at 0, 1 and 2 s, time 1.5 gives `after` 2 and blends keys 1 and 2 by half. Before
    // the first key or past the last, both ends are the same key, so its value holds.
    const auto after = static_cast<std::size_t>(std::ranges::upper_bound(keys.times, time) - keys.times.begin());
    const std::size_t from = after == 0 ? 0 : after - 1;
    const std::size_t to = std::min(after, keys.times.size() - 1);
    value = blend(keys.values[from], keys.values[to], InverseLerp(keys.times[from], keys.times[to], time));
}

}

void JointTrack::Sample(float time, JointPose& pose) const {
    SampleKeys(positions, time, pose.position, Lerp<Vector3>);
    SampleKeys(rotations, time, pose.rotation, Slerp);
    SampleKeys(scales, time, pose.scale, Lerp<Vector3>);
}

}
