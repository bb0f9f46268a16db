/*
 * Evaluates a curve by finding the first key later than the given time and blending from the key
 * before it. Keys are read in list order and are not sorted here.
 */
#include "engine/core/curve.h"

#include "engine/core/type_builder.h"

namespace engine {

void CurveKey::Describe(TypeBuilder<CurveKey>& type) {
    type.Field("time", &CurveKey::time)
        .Field("value", &CurveKey::value)
        .Field("inTangent", &CurveKey::inTangent)
        .Field("outTangent", &CurveKey::outTangent);
}

void Curve::Describe(TypeBuilder<Curve>& type) {
    type.Field("keys", &Curve::keys);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Two keys at the same time would divide by zero. Otherwise the equal slopes make the cubic an
    // exact straight line.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written as a negation so that a time that is not a number also gets the first value.
    if (!(time > keys.front().time)) return keys.front().value;

    // A plain walk stays sound when the inspector has put the keys out of order.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const CurveKey& from = keys[i - 1];
        const CurveKey& to = keys[i];
        if (time >= to.time) continue;
        // The keys walked past are not later than `time`, so the span is positive and `t` runs
        // from 0 up to 1.
        const float span = to.time - from.time;
        const float t = (time - from.time) / span;
        const float rest = 1 - t;
        // From (0, 0) to (2, 10) with flat tangents, time 1 gives 5; an `outTangent` of 4 adds 2 *
        // 0.5 * 0.5 * 2 = 1.
        return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
               span * t * rest * (from.outTangent * rest - to.inTangent * t);
    }
    return keys.back().value;
}

}
