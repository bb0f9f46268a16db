#include "app/registration.h"

#include "engine/audio/registration.h"
#include "engine/render/registration.h"
#include "world/registration.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterRenderTypes();
    engine::RegisterAudioTypes();
    RegisterWorldTypes();
}

}
