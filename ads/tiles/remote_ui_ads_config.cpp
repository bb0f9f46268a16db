/*
 * Registers the settings under their names, with bounds for the numbers, and reports references
 * that are not set.
 */
#include "ads/tiles/remote_ui_ads_config.h"

#include "engine/core/type_builder.h"

namespace Tolmark::Tools {

void RemoteUIAdsConfig::Describe(engine::TypeBuilder<RemoteUIAdsConfig>& type) {
    using Self = RemoteUIAdsConfig;
    type.Field("adsConfigurationKey", &Self::adsConfigurationKey);
    type.Field("maxAdsToDisplay", &Self::maxAdsToDisplay).Range(1, 20);
    type.Field("cacheKeyPrefix", &Self::cacheKeyPrefix);
    type.Field("downloadTimeout", &Self::downloadTimeout).Range(5, 120);
    type.Field("maxConcurrentDownloads", &Self::maxConcurrentDownloads).Range(1, 10);
    type.Field("imageAdPrefab", &Self::imageAdPrefab)
        .Field("videoAdPrefab", &Self::videoAdPrefab)
        .Field("enableDebugLogging", &Self::enableDebugLogging);
}

// Never throws for a missing reference, so callers go on with it: without a prefab, ads of that
// format get no tile, and without a key the constructor of `RemoteAdsHandler` throws.
void RemoteUIAdsConfig::Validate() const {
    const auto require = [](const engine::AnyRef& reference, std::string_view name) {
        if (!reference) engine::LogWarning("[RemoteUIAdsConfig] {} is not assigned!", name);
    };
    require(adsConfigurationKey, "Ads Configuration Key");
    require(imageAdPrefab, "Image Ad Prefab");
    require(videoAdPrefab, "Video Ad Prefab");
}

}
