#pragma once

#include "engine/core/listed_component.h"

namespace engine {

/// A scene's sun, sky and fog. The one enabled last holds; a scene without one has these defaults, a clear afternoon.
class Environment final : public ListedComponent<Environment> {
public:
    static void Describe(TypeBuilder<Environment>& type);

    /// A unit vector.
    Vector3 TowardSun() const;

    float sunElevation = 44;  ///< Degrees above the horizon.
    float sunBearing = 228;   ///< Degrees from +z, turning right.
    Color sunColor{1, 0.92f, 0.72f, 1};
    float sunIntensity = 0.8f;
    float shadowRange = 500;  ///< Metres across the square, around the origin, in which static shadows show from afar.

    // The light in the shade, on faces that look up and down.
    Color ambientAbove{0.68f, 0.72f, 0.84f, 1};
    Color ambientBelow{0.73f, 0.67f, 0.65f, 1};

    Color zenithColor{0.24f, 0.52f, 0.92f, 1};
    Color horizonColor{0.8f, 0.89f, 0.96f, 1};  ///< The fog's colour too.

    // Metres. The fog closes in as far as the camera's far clip requires.
    float fogStart = 70;
    float fogEnd = 750;
};

}
