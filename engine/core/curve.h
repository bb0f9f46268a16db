#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {

struct CurveKey {
    static void Describe(TypeBuilder<CurveKey>& type);

    float time = 0;
    float value = 0;
    float inTangent = 0;  ///< Value per unit of time.
    float outTangent = 0;
};

/// Cubic Hermite segments between keys in order of time. It holds its end values outside them; without keys it is 0.
struct Curve {
    static void Describe(TypeBuilder<Curve>& type);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;

    std::vector<CurveKey> keys;
};

}
