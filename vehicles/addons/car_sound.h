#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace Data::Vehicle {

/// The band of engine speeds and gears in which a layer sounds, ends included. Pitch and volume run across its speeds.
struct CarSoundData final : engine::Asset {
    static void Describe(engine::TypeBuilder<CarSoundData>& type);

    float minRPM = 0;
    float maxRPM = 0;
    int minGear = 0;  ///< Reverse is 0.
    int maxGear = 0;
    float minPitch = 0;
    float maxPitch = 0;
    float minVolume = 0;
    float maxVolume = 0;
};

}

namespace Logic::Vehicle::Car {

struct CarSoundInstance {
    static void Describe(engine::TypeBuilder<CarSoundInstance>& type);

    engine::Ref<engine::AudioSource> audio;
    engine::Ref<Data::Vehicle::CarSoundData> data;
};

/// The engine's sound: looping layers, which cross-fade where their bands overlap.
class CarSound final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CarSound>& type);

    float RPM() const { return rpm; }
    void SetRPM(float value) { rpm = value; }
    int Gear() const { return gear; }
    void SetGear(int value) { gear = value; }
    const std::vector<CarSoundInstance>& CarSounds() const { return carSounds; }

private:
    void OnDisable() override;
    void OnFixedStep(float dt) override;

    float soundFadeSpeed = 4;
    std::vector<CarSoundInstance> carSounds;
    float rpm = 0;
    int gear = 0;
};

}
