/*
 * Turns the engine force into rotor rotation and engine sound. All the work is done inside the two
 * setters, which advance by one fixed step per call, so the rotors stop and the sound holds as
 * soon as the calls cease.
 */
#include "vehicles/helicopter/helicopter_rotor.h"

#include "engine/core/clock.h"
#include "engine/core/type_builder.h"
#include "vehicles/vehicle_math.h"

namespace Logic::Vehicle::Helicopter {

namespace {

void Spin(const engine::Ref<engine::Transform>& rotor, engine::Vector3 axis, float degreesPerSecond) {
    if (!rotor) return;
    // The fixed step matches the rhythm of the callers; a frame's duration would give the wrong
    // speed.
    const float angle = degreesPerSecond * engine::Time().FixedStep();
    // Multiplying on the right turns the rotor about its own axis, whatever its present rotation.
    rotor->SetLocalRotation(rotor->LocalRotation() * engine::AngleAxis(angle, axis));
}

}

void HelicopterRotor::Describe(engine::TypeBuilder<HelicopterRotor>& type) {
    type.Field("data", &HelicopterRotor::data)
        .Field("mainRotor", &HelicopterRotor::mainRotor)
        .Field("tailRotor", &HelicopterRotor::tailRotor)
        .Field("mainRotorAxis", &HelicopterRotor::mainRotorAxis)
        .Field("tailRotorAxis", &HelicopterRotor::tailRotorAxis)
        .Field("engineAudio", &HelicopterRotor::engineAudio)
        .State("normalizedEngineForce", &HelicopterRotor::normalizedEngineForce)
        .State("currentEngineForce", &HelicopterRotor::currentEngineForce)
        .Property("CurrentEngineForce", &HelicopterRotor::CurrentEngineForce, &HelicopterRotor::SetCurrentEngineForce)
        .Property("NormalizedEngineForce", &HelicopterRotor::NormalizedEngineForce,
                  &HelicopterRotor::SetNormalizedEngineForce);
}

void HelicopterRotor::SetCurrentEngineForce(float value) {
    currentEngineForce = value;
    // At a force of 300 and the default multiplier of 10 this is 3000 degrees a second, or 60
    // degrees in a step of 0.02 s.
    Spin(mainRotor, mainRotorAxis, value * data->mainRotorSpeedMultiplier);
    Spin(tailRotor, tailRotorAxis, value * data->tailRotorSpeedMultiplier);
}

void HelicopterRotor::SetNormalizedEngineForce(float value) {
    normalizedEngineForce = value;
    if (!engineAudio) return;
    const float dt = engine::Time().FixedStep();
    const float pitch = engine::Lerp(data->minEnginePitch, data->maxEnginePitch, value);
    // Easing starts from the source's present pitch, so a jump in force is heard as a glide.
    engineAudio->SetPitch(Ease(engineAudio->Pitch(), pitch, data->engineSoundResponse, dt));
    engineAudio->SetVolume(Ease(engineAudio->Volume(), value < 0 ? 0 : 1, data->volumeAdjustRate, dt));
}

}
