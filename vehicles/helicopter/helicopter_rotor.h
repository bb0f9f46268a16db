#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "vehicles/helicopter/helicopter_rotor_data.h"

namespace Logic::Vehicle::Helicopter {

/// Spins the rotors and shapes the engine's sound, any of which may be missing. The controller's events feed it: each
/// call of a setter is one fixed step.
class HelicopterRotor final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<HelicopterRotor>& type);

    float CurrentEngineForce() const { return currentEngineForce; }
    void SetCurrentEngineForce(float value);
    float NormalizedEngineForce() const { return normalizedEngineForce; }
    void SetNormalizedEngineForce(float value);

private:
    engine::Ref<Data::Vehicle::HelicopterRotorData> data;
    engine::Ref<engine::Transform> mainRotor;
    engine::Ref<engine::Transform> tailRotor;
    engine::Vector3 mainRotorAxis;  ///< In the rotor's own space, as is the next.
    engine::Vector3 tailRotorAxis;
    engine::Ref<engine::AudioSource> engineAudio;

    float normalizedEngineForce = 0;
    float currentEngineForce = 0;
};

}
