/*
 * Joins the registrations of the game's parts into one call, which `Play` makes before anything
 * else.
 */
#include "app/registration.h"

#include "ads/registration.h"
#include "game/registration.h"
#include "motion/registration.h"
#include "remote/registration.h"
#include "ui/registration.h"

namespace app {

void RegisterAllTypes() {
    RegisterGameTypes();
    RegisterMotionTypes();
    RegisterUiTypes();
    RegisterRemoteTypes();
    RegisterAdsTypes();
}

}
