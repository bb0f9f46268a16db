/*
 * Registers the component types of the ads code with the engine, after those of the remote and UI
 * code. A new ads component has to be added to one of these lists to be registered here.
 */
#include "ads/registration.h"

#include "ads/analytics/analytics_init.h"
#include "ads/campaigns/internal_ad_manager.h"
#include "ads/network/ad_manager.h"
#include "ads/tiles/remote_ui_ads.h"
#include "remote/registration.h"
#include "ui/registration.h"

void RegisterAdsTypes() {
    RegisterRemoteTypes();
    RegisterUiTypes();
    engine::RegisterTypes<AdManager, AnalyticsInit>();
    engine::RegisterTypes<Monetization::InternalAdManager, Monetization::NativeMessageUIRef,
                          Monetization::TextMessageUIRef>();
    engine::RegisterTypes<Tolmark::Tools::RemoteUIAds, Tolmark::Tools::RemoteUIAdsConfig>();
}
