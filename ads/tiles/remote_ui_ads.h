#pragma once

#include "ads/tiles/remote_ads_handler.h"
#include "ads/tiles/remote_ui_ads_config.h"
#include "engine/canvas/rect_transform.h"
#include "foundation/singletons/singleton.h"

namespace Tolmark::Tools {

/// Fills its container with a tile for each promotional ad that the remote configuration lists, and does so anew
/// whenever the list changes. A press on a tile opens the ad's landing page.
class RemoteUIAds final : public Singleton<RemoteUIAds> {
public:
    static void Describe(engine::TypeBuilder<RemoteUIAds>& type);

    bool IsInitialized() const { return isInitialized; }
    bool IsLoading() const { return isLoading; }
    engine::Ref<RemoteUIAdsConfig> Config() const { return config; }
    const std::vector<RemoteLoadedAd>& LoadedAds() const { return loadedAds; }

    void Initialize(bool autoLoadAds);
    /// Returns at once, and is refused while a load runs. The tiles of the cached ads are there by then, and those of
    /// the others join them as their files come.
    void LoadAds();
    /// Forgets the tiles and the last value, and loads.
    void RefreshAds();
    void ClearSpawnedElements();
    /// Starts over with other settings, without loading.
    void UpdateConfiguration(engine::Ref<RemoteUIAdsConfig> newConfig);
    void DisableAds();

    engine::Signal<> OnAdsLoaded;
    engine::Signal<std::string> OnAdsLoadFailed;  ///< With the reason.
    engine::Signal<> OnAdsDownloadStarted;
    engine::Signal<> OnAdsDownloadCompleted;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void OnConfigurationChanged(const std::string& newValue);
    /// Abandons a running load: its downloads stop, leave no file, and give their turns to other transfers.
    void Cleanup();

    engine::Task<> RunLoad();
    engine::Task<> LoadWith(std::shared_ptr<RemoteAdsHandler> handler);
    /// In place of the tiles of earlier loads; none leaves them.
    void ShowAds(std::vector<RemoteLoadedAd> ads);
    /// Behind the tiles shown, while there are places.
    void JoinAd(const RemoteAdLink& adLink);

    // The tiles, in remote_ui_ads_tiles.cpp.
    void SpawnAdElements();
    void SpawnAdElement(const RemoteLoadedAd& ad);
    template <class Tile>
    Tile& SetUpTile(engine::SceneObject& object, const RemoteLoadedAd& ad);
    void OnAdClicked(const RemoteLoadedAd& ad) const;

    static constexpr std::string_view Source = "RemoteUIAds";
    bool IsLogging() const { return config && config->enableDebugLogging; }
    void LogDebug(std::string_view text) const { RemoteAdsLogger::LogDebug(Source, text, IsLogging()); }
    void LogWarning(std::string_view text) const { RemoteAdsLogger::LogWarning(Source, text, IsLogging()); }
    static void LogError(std::string_view text) { RemoteAdsLogger::LogError(Source, text); }
    void Fail(std::string_view error, const std::string& reason);

    engine::Ref<RemoteUIAdsConfig> config;
    engine::Ref<engine::RectTransform> adsContainer;  ///< Its layout arranges the tiles.

    std::shared_ptr<RemoteAdsHandler> adsHandler;
    std::vector<RemoteLoadedAd> loadedAds;
    std::vector<engine::Ref<engine::SceneObject>> spawnedAdElements;
    bool isInitialized = false;
    bool isLoading = false;
    bool hasNewerValue = false;  ///< Than the one that the running load began with.
    bool isShowingLoad = false;  ///< Whether the tiles are those of the running or last load.
    std::optional<std::string> lastProcessedConfigValue;
};

}
