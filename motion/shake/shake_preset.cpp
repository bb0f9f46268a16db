/*
 * Computes the offset that one shake adds to a pose. Reset loads the running values from the
 * configured ones. Advance then counts the time down, fades the amplitude by the curve, samples
 * the noise and eases the stored offsets towards it. Running intensity and frequency are kept
 * apart from the configured ones, so they can be changed during a shake and Reset can restore
 * them.
 */
#include "motion/shake/shake_preset.h"

#include "engine/core/clock.h"
#include "engine/core/type_builder.h"

namespace motion {

void ShakePreset::Describe(engine::TypeBuilder<ShakePreset>& type) {
    using Self = ShakePreset;
    type.Field("infiniteDuration", &Self::infiniteDuration)
        .Field("duration", &Self::duration)
        .Field("intensity", &Self::intensity)
        .Field("frequency", &Self::frequency)
        .Field("octaves", &Self::octaves)
        .Field("octaveMultiplier", &Self::octaveMultiplier)
        .Field("octaveScale", &Self::octaveScale)
        .Field("positionLerpSpeed", &Self::positionLerpSpeed)
        .Field("rotationLerpSpeed", &Self::rotationLerpSpeed)
        .Field("intensityCurve", &Self::intensityCurve)
        .Field("positionInfluence", &Self::positionInfluence)
        .Field("rotationInfluence", &Self::rotationInfluence)
        .State("currentDuration", &Self::currentDuration)
        .State("currentIntensity", &Self::currentIntensity)
        .State("currentFrequency", &Self::currentFrequency)
        .State("currentPositionOffset", &Self::currentPositionOffset)
        .State("currentRotationOffset", &Self::currentRotationOffset)
        .Method("Reset", &Self::Reset);
}

void ShakePreset::Reset() {
    currentDuration = duration;
    currentIntensity = intensity;
    currentFrequency = frequency;
    currentPositionOffset = currentRotationOffset = {};
}

std::optional<ShakeOffset> ShakePreset::Advance(float dt, float seed) {
    float amplitude = currentIntensity;
    if (!infiniteDuration) {
        // Time is taken off per call, so a preset that two shakers advance runs out twice as fast.
        currentDuration -= dt;
        // After a Reset with a duration of 0 this returns before the division by it.
        if (currentDuration <= 0) return {};
        // The curve is read at the share that is left: with 0.5 of 2 seconds to go, at 0.25.
        amplitude *= intensityCurve.Evaluate(currentDuration / duration);
    }
    const ShakeOffset noise = Noise(amplitude, seed);
    currentPositionOffset = engine::Lerp(currentPositionOffset, noise.position, dt * positionLerpSpeed);
    currentRotationOffset = engine::Lerp(currentRotationOffset, noise.rotation, dt * rotationLerpSpeed);
    return {{currentPositionOffset * positionInfluence, currentRotationOffset * rotationInfluence}};
}

ShakeOffset ShakePreset::Noise(float amplitude, float seed) const {
    // Stretches noise from 0..1 to -1..1, so that the shake swings both ways around the pose.
    const auto noise = [](float x, float y) { return 2 * engine::PerlinNoise(x, y) - 1; };
    const float travelled = static_cast<float>(engine::Time().Now()) * currentFrequency;

    ShakeOffset sum;
    float weight = 1;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each axis reads a line of its own through the noise.
        const float at = seed + travelled * weight;
        const engine::Vector3 position(noise(at, 0), noise(0, at), noise(at, at));
        const engine::Vector3 rotation(noise(at + 1000, 0), noise(0, at + 2000), noise(at + 3000, at + 4000));
        // Amplitude and weight both shrink from layer to layer. With the defaults and intensity 1,
        // the three layers are scaled by 1, 0.25 and 0.0625, at frequencies 25, 12.5 and 6.25.
        sum.position += position * amplitude * weight;
        sum.rotation += rotation * amplitude * weight;
        amplitude *= octaveMultiplier;
        weight /= octaveScale;
    }
    return sum;
}

}
