#pragma once

#include "tools/art/models/shapes/shape.h"

namespace art {

inline constexpr float WheelRadius = 0.34f;
inline constexpr float HalfWheelbase = 1.3f;
inline constexpr float HalfTrack = 0.78f;

/// The lines of a car. Each span is the z of its rear end and of its front end.
struct CarLines {
    vec2 body;
    vec2 cabin;
    vec2 roof;
    float noseHeight;
    float beltHeight;  ///< Where the windows begin.
    float roofHeight;
    int sideWindows = 2;
    bool panelled = false;  ///< Only the foremost side window has glass.
    bool striped = false;
};

/// The sheet metal is white and grey, to be multiplied by the paint.
struct CarBody {
    Shape sides;
    Shape bonnet;
    Shape boot;
    Shape cabin;
    Shape frontBumper;
    Shape rearBumper;
    Shape glass;
};

CarBody BuildCarBody(const CarLines& lines);

}
