/*
 * Drives the loading of ads from the remote list to the tiles. A new key value or a call to
 * `LoadAds` starts the coroutine `RunLoad`, which shows what is cached and lets `JoinAd` add each
 * download as it arrives. `isLoading` admits one load at a time, and `hasNewerValue` has the
 * running one followed by another. `Cleanup` drops the handler, by which a suspended load can tell
 * that it is no longer the current one.
 */
#include "ads/tiles/remote_ui_ads.h"

#include <algorithm>
#include <set>

namespace Tolmark::Tools {
namespace {

// Two links to one file count once: A, A, B gives 2.
std::size_t DistinctDataUrls(const std::vector<RemoteAdLink>& links) {
    std::set<std::string> urls;
    for (const RemoteAdLink& link : links) urls.insert(link.dataURL);
    return urls.size();
}

}

void RemoteUIAds::Describe(engine::TypeBuilder<RemoteUIAds>& type) {
    type.Base<Singleton>()
        .Field("config", &RemoteUIAds::config)
        .Field("adsContainer", &RemoteUIAds::adsContainer)
        .State("spawnedAdElements", &RemoteUIAds::spawnedAdElements)
        .State("isInitialized", &RemoteUIAds::isInitialized)
        .State("isLoading", &RemoteUIAds::isLoading)
        .State("lastProcessedConfigValue", &RemoteUIAds::lastProcessedConfigValue)
        .Method("Initialize", &RemoteUIAds::Initialize)
        .Method("LoadAds", &RemoteUIAds::LoadAds)
        .Method("RefreshAds", &RemoteUIAds::RefreshAds)
        .Method("ClearSpawnedElements", &RemoteUIAds::ClearSpawnedElements)
        .Method("UpdateConfiguration", &RemoteUIAds::UpdateConfiguration)
        .Method("DisableAds", &RemoteUIAds::DisableAds);
}

void RemoteUIAds::OnCreate() {
    Singleton::OnCreate();
    Initialize(false);
}

void RemoteUIAds::OnFirstFrame() {
    // The key outlives scenes, and may have had its value before this one began.
    if (!IsInstance() || !isInitialized || lastProcessedConfigValue) return;
    if (const auto& value = config->adsConfigurationKey->LastKnownValue()) OnConfigurationChanged(*value);
}

void RemoteUIAds::OnDestroy() {
    Cleanup();
    Singleton::OnDestroy();
}

void RemoteUIAds::Initialize(bool autoLoadAds) {
    if (isInitialized) return LogDebug("RemoteUIAds already initialized");
    if (!config) return Fail("Configuration is not assigned!", "Configuration is not assigned");

    // `Validate` only logs. A missing key ends the attempt in the handler's constructor, before
    // the key is dereferenced to subscribe and before `isInitialized` is set.
    try {
        config->Validate();
        adsHandler = std::make_shared<RemoteAdsHandler>(config->adsConfigurationKey, config->downloadTimeout,
                                                        config->maxConcurrentDownloads, config->cacheKeyPrefix,
                                                        config->enableDebugLogging);
        config->adsConfigurationKey->Subscribe({this, &RemoteUIAds::OnConfigurationChanged});
        isInitialized = true;
        LogDebug("RemoteUIAds initialized successfully");
        if (autoLoadAds) LoadAds();
    } catch (const std::exception& failure) {
        const std::string message = failure.what();
        Fail("Failed to initialize RemoteUIAds: " + message, "Initialization failed: " + message);
    }
}

void RemoteUIAds::RefreshAds() {
    ClearSpawnedElements();
    loadedAds.clear();
    // With no last value, the next event of the key loads even if it brings the value already
    // shown.
    lastProcessedConfigValue.reset();
    LoadAds();
}

void RemoteUIAds::UpdateConfiguration(engine::Ref<RemoteUIAdsConfig> newConfig) {
    if (!newConfig) return LogError("New configuration is null!");
    // Must come before the new settings are stored, since it unsubscribes through the key of the
    // old ones.
    Cleanup();
    config = std::move(newConfig);
    Initialize(false);
}

void RemoteUIAds::DisableAds() {
    if (!isInitialized) return LogDebug("RemoteUIAds not initialized, nothing to disable");
    LogDebug("Disabling ads and cleaning up");
    Cleanup();
}

void RemoteUIAds::Cleanup() {
    if (config && config->adsConfigurationKey) {
        config->adsConfigurationKey->Unsubscribe({this, &RemoteUIAds::OnConfigurationChanged});
    }
    ClearSpawnedElements();
    loadedAds.clear();
    lastProcessedConfigValue.reset();
    // A running load holds its own pointer to the handler, so dropping this one would not stop it.
    // The flags are cleared here because an abandoned load leaves them as they are.
    if (adsHandler) adsHandler->Abandon();
    adsHandler.reset();
    isInitialized = isLoading = hasNewerValue = false;
}

void RemoteUIAds::OnConfigurationChanged(const std::string& newValue) {
    // An empty optional equals no string, so the first value passes even if it is empty.
    if (newValue == lastProcessedConfigValue) {
        return LogDebug("Configuration key event invoked but value unchanged, skipping reload");
    }
    lastProcessedConfigValue = newValue;
    // Read before `LoadAds`, which sets `isLoading` itself. During a load that call is refused,
    // and the flag makes `RunLoad` start again at its end; two values that arrive during one load
    // cause one more load, not two.
    hasNewerValue = isLoading;
    LogDebug("Configuration key event invoked, processing ads");
    LoadAds();
}

void RemoteUIAds::LoadAds() {
    if (!isInitialized) return Fail("RemoteUIAds not initialized!", "System not initialized");
    if (isLoading) return LogDebug("Ads are already loading");
    RunLoad();
}

engine::Task<> RemoteUIAds::RunLoad() {
    // Keeps the handler alive across the suspension, and is compared with the member afterwards.
    const auto handler = adsHandler;
    isLoading = true;
    try {
        co_await LoadWith(handler);
    } catch (const engine::CancelledError&) {
        // A load stopped by `Cleanup` is not announced as failed, and its flags are already
        // cleared.
        throw;
    } catch (const std::exception& failure) {
        const std::string message = failure.what();
        // An exception that escaped here would skip the reset of `isLoading` below, and `LoadAds`
        // would refuse from then on.
        engine::Guarded(this, [&] { Fail("Failed to load ads: " + message, "Load failed: " + message); });
    }
    // The flags now belong to whatever replaced this load's handler.
    if (handler != adsHandler) co_return;

    isLoading = false;
    // Both flags must be down before the call: `LoadAds` refuses while `isLoading` is set, and
    // `JoinAd` drops ads while `hasNewerValue` is.
    if (std::exchange(hasNewerValue, false)) LoadAds();
}

engine::Task<> RemoteUIAds::LoadWith(std::shared_ptr<RemoteAdsHandler> handler) {
    const auto configuration = handler->GetAdsConfiguration();
    if (!configuration) co_return Fail("Failed to get ads configuration", "Failed to get ads configuration");
    // Reached only with a configuration, because without one the purge would empty the cache. It
    // runs before the cache is read, so that ads no longer listed are not shown.
    handler->PurgeOrphanedAds();

    const std::vector<RemoteAdLink> links = configuration->PresentLinks();
    if (links.empty()) {
        LogWarning("No active ads found in configuration, purging all cached ads");
        ClearSpawnedElements();
        loadedAds.clear();
        co_return OnAdsLoadFailed.Raise("No active ads found");
    }

    // The cached ads show at once, and a new one joins them as soon as its file has come. Only as many are fetched
    // as the tiles have places for, however many the list has.
    const std::size_t places = std::max(config->maxAdsToDisplay, 0);
    const std::vector<RemoteAdLink> missing = handler->GetLinksToDownload(links);
    // For links A, A, B, C with B and C missing, 3 - 2 = 1 is cached; with 5 places, 4 more are
    // wanted. Negative settings were raised to 0 above, as they would turn into a huge unsigned
    // number.
    const std::size_t cached = DistinctDataUrls(links) - DistinctDataUrls(missing);
    // `ShowAds` sets it once this load has an ad to show. Until then the tiles of an earlier load
    // stay.
    isShowingLoad = false;
    ShowAds(handler->LoadCachedAds(places));
    if (!missing.empty() && cached < places) {
        LogDebug(fmt::format("Found {} new ads to download", missing.size()));
        OnAdsDownloadStarted.Raise();
        const engine::Task<> downloads =
            handler->DownloadAndCacheAds(missing, places - cached, {this, &RemoteUIAds::JoinAd});
        co_await downloads;
        OnAdsDownloadCompleted.Raise();
    }
    // A newer list has its own load next; held against that list, the cache would look as if this one had failed.
    if (handler != adsHandler || hasNewerValue) co_return;
    if (!isShowingLoad) {
        // Only the list is emptied; the tiles of an earlier load remain on screen.
        loadedAds.clear();
        co_return Fail("No ads could be loaded from cache", "No ads could be loaded");
    }
    LogDebug(fmt::format("Successfully loaded {} ads", loadedAds.size()));
    OnAdsLoaded.Raise();
}

void RemoteUIAds::ShowAds(std::vector<RemoteLoadedAd> ads) {
    if (ads.empty()) return;
    loadedAds = std::move(ads);
    isShowingLoad = true;
    SpawnAdElements();
}

void RemoteUIAds::JoinAd(const RemoteAdLink& adLink) {
    if (!isLoading || hasNewerValue || !adsHandler) return;
    const auto sameAd = [&](const RemoteLoadedAd& ad) { return ad.adLink.dataURL == adLink.dataURL; };
    const auto shown = std::ranges::find_if(loadedAds, sameAd);
    // Before this load has shown anything, `loadedAds` is still that of an earlier one, and a
    // match in it does not count.
    const bool isShown = isShowingLoad && shown != loadedAds.end();
    // With all places taken, a new ad is turned away before its file is read, while a repeat of a
    // shown one goes on to replace it.
    if (!isShown && isShowingLoad && std::ssize(loadedAds) >= config->maxAdsToDisplay) return;
    auto ad = adsHandler->LoadCachedAd(adLink);
    if (!ad) return;
    if (!isShowingLoad) return ShowAds({std::move(*ad)});
    // A link listed twice brings its file twice, and the later replaces the earlier.
    if (isShown) {
        *shown = std::move(*ad);
        // Rebuilds all tiles, since `SpawnAdElement` only adds one and would leave the old tile in
        // place.
        return SpawnAdElements();
    }
    loadedAds.push_back(std::move(*ad));
    if (adsContainer) SpawnAdElement(loadedAds.back());
}

void RemoteUIAds::Fail(std::string_view error, const std::string& reason) {
    LogError(error);
    OnAdsLoadFailed.Raise(reason);
}

}
