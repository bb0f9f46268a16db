#include "ads/registration.h"

#include "ads/analytics/analytics_init.h"
#include "engine/core/type_builder.h"
#include "remote/registration.h"

void RegisterAdsTypes() {
    RegisterRemoteTypes();
    engine::RegisterTypes<AnalyticsInit>();
}
