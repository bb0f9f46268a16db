#pragma once

#include <optional>

#include "engine/core/asset.h"
#include "motion/tween.h"

namespace motion {

struct ShakeOffset {
    engine::Vector3 position;
    engine::Vector3 rotation;  ///< Euler angles.
};

/// One shake, of layered noise. It keeps its running values itself, so all shakers that use it share them.
class ShakePreset : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<ShakePreset>& type);

    /// Sets the running values to those of a shake that has just begun.
    void Reset();
    /// What the shake adds to a pose once that time has passed; nothing if it has run out.
    std::optional<ShakeOffset> Advance(float dt, float seed);

    bool infiniteDuration = false;
    float duration = 1;
    float intensity = 1;  ///< Metres of position, degrees of rotation.
    float frequency = 25;
    int octaves = 3;
    float octaveMultiplier = 0.5f;  ///< Scales the amplitude from one layer to the next.
    float octaveScale = 2;          ///< Divides the frequency, and the amplitude too.
    float positionLerpSpeed = 10;
    float rotationLerpSpeed = 10;
    engine::Curve intensityCurve = EaseInOut();  ///< Over the share of the duration that is left.
    engine::Vector3 positionInfluence{1};
    engine::Vector3 rotationInfluence{1};

    float currentDuration = 0;  ///< Seconds left.
    float currentIntensity = 0;
    float currentFrequency = 0;
    engine::Vector3 currentPositionOffset;
    engine::Vector3 currentRotationOffset;

private:
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }

    ShakeOffset Noise(float amplitude, float seed) const;
};

}

namespace Data::Global {

class TransformShakePreset final : public motion::ShakePreset {};

}

namespace Tolmark::Tools {

class TransformShakePreset final : public motion::ShakePreset {};

}
