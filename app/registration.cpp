#include "app/registration.h"

#include "ads/registration.h"
#include "engine/audio/registration.h"
#include "engine/canvas/registration.h"
#include "engine/physics/registration.h"
#include "foundation/registration.h"
#include "motion/registration.h"
#include "remote/registration.h"
#include "ui/registration.h"
#include "vehicles/registration.h"
#include "world/registration.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterCanvasTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterAudioTypes();
    RegisterWorldTypes();
    RegisterVehicleTypes();
    RegisterFoundationTypes();
    RegisterMotionTypes();
    RegisterUiTypes();
    RegisterRemoteTypes();
    RegisterAdsTypes();
}

}
