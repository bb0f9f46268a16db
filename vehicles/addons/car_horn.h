#pragma once

#include "engine/audio/audio_source.h"

namespace Logic::Vehicle::Car {

/// Sounds only while it is active and enabled.
class CarHorn final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CarHorn>& type);

    void Toggle(bool activate);

private:
    void OnDisable() override;

    engine::Ref<engine::AudioSource> hornSound;
};

}
