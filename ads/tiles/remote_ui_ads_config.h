#pragma once

#include "engine/assets/template.h"
#include "remote/configuration/configuration_key.h"

namespace Tolmark::Tools {

/// The settings of the promotional tiles.
class RemoteUIAdsConfig final : public engine::Asset {
public:
    static void Describe(engine::TypeBuilder<RemoteUIAdsConfig>& type);

    /// Warns of each reference that is not set.
    void Validate() const;

    engine::Ref<ConfigurationKey> adsConfigurationKey;
    int maxAdsToDisplay = 5;
    std::string cacheKeyPrefix = "RemoteAd_";  ///< Of every preference key of the cache.
    float downloadTimeout = 30;                ///< Seconds.
    int maxConcurrentDownloads = 3;
    engine::Ref<engine::Template> imageAdPrefab;  ///< With an `InteractiveTileUIElement` on its root.
    engine::Ref<engine::Template> videoAdPrefab;  ///< With a `VideoTileUIElement` on its root.
    bool enableDebugLogging = true;
};

}
