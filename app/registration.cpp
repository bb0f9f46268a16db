#include "app/registration.h"

#include "ads/registration.h"
#include "engine/audio/registration.h"
#include "engine/render/registration.h"
#include "foundation/registration.h"
#include "remote/registration.h"
#include "world/registration.h"

namespace app {

void RegisterAllTypes() {
    engine::RegisterRenderTypes();
    engine::RegisterAudioTypes();
    RegisterWorldTypes();
    RegisterFoundationTypes();
    RegisterRemoteTypes();
    RegisterAdsTypes();
}

}
