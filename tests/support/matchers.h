/*
 * Lets tests compare glm vectors by distance, and prints them in failures as text such as (1, 2,
 * 3).
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace glm {

/* GoogleTest finds PrintTo by argument-dependent lookup, hence glm's namespace. */
template <length_t Length>
void PrintTo(const vec<Length, float>& vector, std::ostream* out) {
    for (length_t i = 0; i < Length; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ')';
}

}

namespace test {

MATCHER_P2(IsWithin, tolerance, expected, "is near " + testing::PrintToString(expected)) {
    return glm::distance(arg, expected) <= tolerance;
}

inline auto IsNear(engine::Vector3 expected, float tolerance = 1e-3f) {
    return IsWithin(tolerance, expected);
}

}
