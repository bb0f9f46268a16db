#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>

#include "ads/tiles/remote_ad_records.h"
#include "ads/tiles/remote_ads_logger.h"
#include "engine/core/callback.h"
#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "remote/configuration/configuration_key.h"

namespace Tolmark::Tools {

/// Reads the list of ads from the configuration key, and keeps the device's cache in line with it: a file for each
/// ad, and in the preference store a record for each and an index of the records. Failures are logged, not thrown.
///
/// Make it with `std::make_shared`. Its downloads share it, and run until they end or it is abandoned.
class RemoteAdsHandler : public std::enable_shared_from_this<RemoteAdsHandler> {
public:
    /// The time-out is in seconds. Throws `ArgumentNullError` without a key or a prefix.
    RemoteAdsHandler(engine::Ref<ConfigurationKey> key, float timeout, int concurrencyLimit,
                     const std::optional<std::string>& prefix, bool isLogging);

    /// Null if the key holds none. Each value is parsed once.
    std::shared_ptr<const RemoteAdsConfiguration> GetAdsConfiguration();
    /// Removes the ads that the configuration does not list (without a configuration, all), and what downloads that
    /// ended left.
    void PurgeOrphanedAds();
    std::vector<RemoteAdLink> GetLinksToDownload(std::vector<RemoteAdLink> adLinks) const;
    /// Stops starting downloads once `wanted` of the links are cached. Calls `onCached` with each link as it is.
    engine::Task<> DownloadAndCacheAds(std::vector<RemoteAdLink> adLinks, std::size_t wanted = SIZE_MAX,
                                       engine::Callback<RemoteAdLink> onCached = {});
    /// In the order in which they were first cached; the first `most` that load, so that no other file is read.
    std::vector<RemoteLoadedAd> LoadCachedAds(std::size_t most = SIZE_MAX);
    /// The one ad of the link, if it is cached and loads.
    std::optional<RemoteLoadedAd> LoadCachedAd(const RemoteAdLink& adLink);
    /// Stops the downloads, which leave no file, and has `DownloadAndCacheAds` fail with `CancelledError`.
    void Abandon() { abandoned.Cancel(); }

private:
    struct CacheEntry {
        std::string cacheKey;
        RemoteCachedAdInfo info;
    };

    engine::Task<> DownloadAndCacheSingleAd(RemoteAdLink adLink, engine::Callback<RemoteAdLink> onCached);
    std::size_t CountCachedAds(const std::set<std::string>& dataUrls) const;
    std::optional<RemoteLoadedAd> LoadAdFromCache(const RemoteCachedAdInfo& cachedInfo);
    static RemoteAdFormat DetermineAdFormat(std::string_view url, std::string_view contentType = {});

    // The cache itself, in remote_ads_cache.cpp.
    bool IsAdCached(const RemoteAdLink& adLink) const;
    std::string GetCacheKey(std::string_view url) const;
    std::optional<RemoteCachedAdInfo> GetCachedAdInfo(const std::string& cacheKey) const;
    std::vector<std::string> GetAllCacheKeys() const;
    /// In the order of the index, without the records that cannot be read.
    std::vector<CacheEntry> ReadEntries() const;
    /// The proposed name, unless that would replace the file of another ad.
    std::string ChooseFileName(const RemoteAdLink& adLink, const std::string& proposed) const;
    void RecordAd(const RemoteCachedAdInfo& info);
    void RemoveCachedAd(const std::string& cacheKey, const std::string& fileName);
    void UpdateCacheIndex(const std::string& cacheKey) { ModifyCacheIndex(cacheKey, true); }
    void RemoveFromCacheIndex(const std::string& cacheKey) { ModifyCacheIndex(cacheKey, false); }
    void ModifyCacheIndex(const std::string& cacheKey, bool add);
    std::string IndexKey() const { return cacheKeyPrefix + "Index"; }
    /// None for a stored name that is no plain file name, which a damaged record may hold: its file counts as missing.
    static std::optional<std::filesystem::path> GetCachedFilePath(const std::string& fileName);
    /// Where a folder cannot be made, the paths in it lead to no file. Downloads check it first.
    static std::filesystem::path GetCacheDirectoryPath();
    static std::filesystem::path GetCacheDirectoryPath(std::error_code& error);
    /// What downloads that are no longer under way left in the folder, in this run or a killed one.
    static void RemoveStaleDownloads();

    static constexpr std::string_view Source = "RemoteAdsHandler";
    void LogDebug(std::string_view text) const { RemoteAdsLogger::LogDebug(Source, text, enableDebugLogging); }
    void LogWarning(std::string_view text) const { RemoteAdsLogger::LogWarning(Source, text, enableDebugLogging); }
    static void LogError(std::string_view text) { RemoteAdsLogger::LogError(Source, text); }

    engine::Ref<ConfigurationKey> adsConfigurationKey;
    float downloadTimeout;
    int maxConcurrentDownloads;
    std::string cacheKeyPrefix;
    bool enableDebugLogging;
    std::shared_ptr<const RemoteAdsConfiguration> cachedConfiguration;
    std::string lastKnownConfigValue;  ///< What `cachedConfiguration` was parsed from.
    engine::CancellationSource abandoned;
};

}
