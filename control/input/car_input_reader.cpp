/*
 * Registers the car reader's channels and ties the accelerometer to the reader being enabled. The
 * sensor runs whatever readAccelerator says, so changing that switch takes effect at the next
 * reading.
 */
#include "control/input/car_input_reader.h"

#include "engine/input/input_devices.h"

namespace Logic::Input {

void CarInputReader::Describe(engine::TypeBuilder<CarInputReader>& type) {
    type.Field("steer", &CarInputReader::steer)
        .Field("throttle", &CarInputReader::throttle)
        .Field("brake", &CarInputReader::brake)
        .Field("handBrake", &CarInputReader::handBrake)
        .Field("horn", &CarInputReader::horn)
        .Field("nitrous", &CarInputReader::nitrous)
        .Field("light", &CarInputReader::light)
        .Field("headLight", &CarInputReader::headLight)
        .Field("fogLight", &CarInputReader::fogLight)
        .Field("warning", &CarInputReader::warning)
        .Field("lWarning", &CarInputReader::lWarning)
        .Field("rWarning", &CarInputReader::rWarning)
        .Field("resetOrientation", &CarInputReader::resetOrientation)
        .State("readAccelerator", &CarInputReader::readAccelerator)
        .Method("ReadAccelerator", &CarInputReader::SetReadAccelerator);
}

void CarInputReader::OnEnable() {
    // This override replaces the base method, so the base's own enabling has to be called by name;
    // OnDisable does the same.
    InputReader::OnEnable();
    engine::Devices().SetAccelerometerEnabled(true);
}

void CarInputReader::OnDisable() {
    InputReader::OnDisable();
    engine::Devices().SetAccelerometerEnabled(false);
}

void CarInputReader::OnSteerAcceleration(Context context) {
    // Shares the steer channel with OnSteer, so listeners cannot tell tilt from other steering.
    // The reading goes out unscaled: an x of 0.3 steers by 0.3.
    if (readAccelerator && context.control.GetDevice() == engine::Device::Accelerometer) steer->Raise(context.value.x);
}

}
