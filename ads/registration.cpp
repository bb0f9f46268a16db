#include "ads/registration.h"

#include "ads/analytics/analytics_init.h"
#include "ads/campaigns/internal_ad_manager.h"
#include "ads/network/ad_manager.h"
#include "remote/registration.h"

void RegisterAdsTypes() {
    RegisterRemoteTypes();
    engine::RegisterTypes<AdManager, AnalyticsInit>();
    engine::RegisterTypes<Monetization::InternalAdManager, Monetization::NativeMessageUIRef,
                          Monetization::TextMessageUIRef>();
}
