#include "control/registration.h"

#include "control/input/camera_input_reader.h"
#include "control/input/car_input_reader.h"
#include "control/input/plain_input_readers.h"
#include "foundation/registration.h"

void RegisterControlTypes() {
    RegisterFoundationTypes();

    using namespace Logic::Input;
    engine::RegisterTypes<InputSystemBootstrap, CameraInputReader, CarInputReader, ControllerInputReader,
                          HelicopterInputReader, PlayerInputReader>();
}
