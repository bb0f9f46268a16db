/*
 * Names the groups of wheels that a car's settings can choose from, and registers a string for
 * each value.
 */
#pragma once

#include "engine/core/value_traits.h"

namespace Logic::Vehicle::Car {

enum class WheelSide { Rear, Front, Left, Right, All };

inline void Describe(engine::EnumBuilder<WheelSide>& type) {
    type.Value("Rear", WheelSide::Rear)
        .Value("Front", WheelSide::Front)
        .Value("Left", WheelSide::Left)
        .Value("Right", WheelSide::Right)
        .Value("All", WheelSide::All);
}

}
