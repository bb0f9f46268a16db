/*
 * Registers the rotor and engine sound settings with the type builder.
 */
#include "vehicles/helicopter/helicopter_rotor_data.h"

#include "engine/core/type_builder.h"

namespace Data::Vehicle {

// The rotor component reads these values at each setter call and keeps no copy, so a change takes
// effect with the next step.
void HelicopterRotorData::Describe(engine::TypeBuilder<HelicopterRotorData>& type) {
    type.Field("mainRotorSpeedMultiplier", &HelicopterRotorData::mainRotorSpeedMultiplier)
        .Field("tailRotorSpeedMultiplier", &HelicopterRotorData::tailRotorSpeedMultiplier)
        .Field("minEnginePitch", &HelicopterRotorData::minEnginePitch)
        .Field("maxEnginePitch", &HelicopterRotorData::maxEnginePitch)
        .Field("engineSoundResponse", &HelicopterRotorData::engineSoundResponse)
        .Field("volumeAdjustRate", &HelicopterRotorData::volumeAdjustRate);
}

}
