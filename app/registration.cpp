#include "app/registration.h"

#include "engine/audio/registration.h"
#include "engine/render/registration.h"
#include "foundation/registration.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterRenderTypes();
    engine::RegisterAudioTypes();
    RegisterFoundationTypes();
}

}
