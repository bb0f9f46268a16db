/*
 * Brings the ads of a remote configuration into the local cache and loads them for display.
 * GetAdsConfiguration parses the current value, and PurgeOrphanedAds and LoadCachedAds drop
 * whatever it no longer lists. GetLinksToDownload picks the links without a cached file, and
 * DownloadAndCacheAds fetches as many as are wanted, recording each before its callback runs.
 * Records and files are shared by these steps, so a failure in one shows up as an uncached ad in
 * the next.
 */
#include "ads/tiles/remote_ads_handler.h"

#include <algorithm>
#include <ctime>
#include <set>

#include "engine/core/ascii.h"
#include "engine/net/http_transfer.h"
#include "engine/video/video_decoder.h"
#include "remote/http/download_name.h"
#include "remote/http/folder_budget.h"
#include "remote/http/network_client.h"
#include "remote/text/characters.h"

namespace Tolmark::Tools {
namespace {

namespace fs = std::filesystem;

// Entries in both lists need their leading dot and lower case, because DetermineAdFormat lowers
// the extension before comparing.
constexpr std::string_view ImageExtensions[] = {".png", ".jpg", ".jpeg", ".bmp", ".gif", ".webp"};
constexpr std::string_view VideoExtensions[] = {".mp4", ".webm", ".avi", ".mov", ".mkv"};

}

// The limit is raised to at least 1: with 0, DownloadAndCacheAds would wait for a free place that
// never comes. An empty prefix is accepted, an absent one is not.
RemoteAdsHandler::RemoteAdsHandler(engine::Ref<ConfigurationKey> key, float timeout, int concurrencyLimit,
                                   const std::optional<std::string>& prefix, bool isLogging)
    : adsConfigurationKey(std::move(key)),
      downloadTimeout(timeout),
      maxConcurrentDownloads(std::max(concurrencyLimit, 1)),
      cacheKeyPrefix(prefix.value_or("")),
      enableDebugLogging(isLogging) {
    // Checks the member, as the parameter has been moved from by now.
    if (!adsConfigurationKey) throw engine::ArgumentNullError("adsConfigurationKey");
    if (!prefix) throw engine::ArgumentNullError("cacheKeyPrefix");
}

// Parses again only when the text has changed. Callers share the parsed object, and one they still
// hold stays valid after a newer one replaces it here.
std::shared_ptr<const RemoteAdsConfiguration> RemoteAdsHandler::GetAdsConfiguration() {
    const auto fail = [](std::string_view reason) {
        LogError(reason);
        return nullptr;
    };
    if (!adsConfigurationKey) return fail("Ads configuration key is not set");
    const std::string value = adsConfigurationKey->LastKnownValue().value_or("");
    if (value.empty()) return fail("Ads configuration value is null or empty");
    if (cachedConfiguration && value == lastKnownConfigValue) return cachedConfiguration;
    // The JSON literal null holds no configuration, so it is refused before parsing.
    if (Trim(value) == "null") return fail("Failed to parse ads configuration from JSON");

    try {
        cachedConfiguration =
            std::make_shared<RemoteAdsConfiguration>(engine::RecordFromJson<RemoteAdsConfiguration>(value));
    } catch (const std::exception& failure) {
        return fail(fmt::format("Error getting ads configuration: {}", failure.what()));
    }
    // Set only after a successful parse. A bad value is therefore tried again at each call, and a
    // return to the last good one is served from cachedConfiguration.
    lastKnownConfigValue = value;
    LogDebug("Successfully parsed ads configuration for customer: " + cachedConfiguration->customer);
    return cachedConfiguration;
}

// With a configuration that is missing, unreadable or without links, every ad that ReadEntries
// returns is removed. LoadCachedAds, in contrast, leaves the cache alone when it gets no
// configuration.
void RemoteAdsHandler::PurgeOrphanedAds() {
    RemoveStaleDownloads();
    const auto configuration = GetAdsConfiguration();
    const bool isMatching = configuration && !configuration->PresentLinks().empty();
    if (!isMatching) {
        LogDebug("No valid ads configuration available or no valid links in configuration, purging all cached ads");
    }

    int purged = 0;
    // ReadEntries returns a copy, so removing records inside the loop does not disturb it.
    for (const auto& [cacheKey, info] : ReadEntries()) {
        if (isMatching && configuration->Lists(info.adLink.dataURL)) continue;
        RemoveCachedAd(cacheKey, info.fileName);
        ++purged;
    }
    if (purged == 0) return;
    LogDebug(isMatching
                 ? fmt::format("Purged {} ads not in current configuration from cache", purged)
                 : fmt::format("Purged {} ads (all cached ads removed due to empty or null configuration)", purged));
}

std::vector<RemoteAdLink> RemoteAdsHandler::GetLinksToDownload(std::vector<RemoteAdLink> adLinks) const {
    if (adLinks.empty()) {
        LogWarning("No ad links provided to check for download");
        return {};
    }
    const std::size_t total = adLinks.size();
    // The remaining links keep their order, which is the order in which they will be downloaded.
    std::erase_if(adLinks, [this](const RemoteAdLink& link) { return IsAdCached(link); });
    LogDebug(fmt::format("Found {} ads that need to be downloaded out of {} total", adLinks.size(), total));
    return adLinks;
}

// Takes a set, so a URL that the configuration lists twice counts as one ad.
std::size_t RemoteAdsHandler::CountCachedAds(const std::set<std::string>& dataUrls) const {
    return std::ranges::count_if(dataUrls, [this](const std::string& url) { return IsAdCached({.dataURL = url}); });
}

// Ends when enough ads are cached or the links run out. The callback comes once for each
// successful download, while ordinary failures are logged and only cancellation reaches the
// caller.
engine::Task<> RemoteAdsHandler::DownloadAndCacheAds(std::vector<RemoteAdLink> adLinks, std::size_t wanted,
                                                     engine::Callback<RemoteAdLink> onCached) {
    if (adLinks.empty()) {
        LogWarning("No ad links provided to download");
        co_return;
    }
    std::error_code error;
    if (const fs::path folder = GetCacheDirectoryPath(error); error) {
        LogError(fmt::format("The ads folder {} cannot be used: {}", folder.string(), error.message()));
        co_return;
    }

    // Keeps the handler alive while this task is suspended, even if its owner lets go of it.
    const auto self = shared_from_this();
    std::vector<engine::Task<>> downloads;
    std::set<std::string> started;  // Data URLs.
    for (const RemoteAdLink& link : adLinks) {
        // No more are started than can bring the ads wanted; one that fails makes room for the next.
        std::size_t cached = CountCachedAds(started);
        // Waits while the limit is reached or the running downloads could already suffice. With 2
        // wanted and a limit of 5, two start and the third link waits. If one of them fails, 0
        // cached + 1 running is below 2 and the third starts; if both succeed, the loop ends
        // without it.
        while (cached < wanted &&
               (std::ssize(downloads) >= maxConcurrentDownloads || cached + downloads.size() >= wanted)) {
            co_await engine::NextFrame();
            abandoned.Token().ThrowIfCancelled();
            std::erase_if(downloads, [](const engine::Task<>& download) { return download.IsDone(); });
            // Counted again after finished downloads have left the list, so that a success moves
            // from one side of the sum to the other and is not counted twice.
            cached = CountCachedAds(started);
        }
        if (cached >= wanted) break;
        started.insert(link.dataURL);
        downloads.push_back(DownloadAndCacheSingleAd(link, onCached));
    }
    // The last downloads may still be running when the links run out, and the caller is promised
    // finished work.
    for (const engine::Task<>& download : downloads) co_await download;
    LogDebug("All ad downloads completed");
}

// The link is taken by value because the task goes on after the caller's loop has moved to the
// next one.
engine::Task<> RemoteAdsHandler::DownloadAndCacheSingleAd(RemoteAdLink adLink,
                                                          engine::Callback<RemoteAdLink> onCached) {
    const auto self = shared_from_this();
    LogDebug("Downloading ad from: " + adLink.dataURL);
    bool isCached = false;
    try {
        const auto download =
            NetworkClient::Create(adLink.dataURL)
                .WithTimeout(static_cast<int>(downloadTimeout))
                .WithDownloadPath(GetCacheDirectoryPath())
                // Every visit's downloads share it, and keep to the bound together.
                .WithQueue({"tiles", static_cast<std::size_t>(maxConcurrentDownloads)})
                .WithFolderBound(MediaFolderBound)
                .WithFileNamer([self, adLink](const std::string& name) { return self->ChooseFileName(adLink, name); })
                .DownloadAsync({}, abandoned.Token());
        const fs::path path = co_await download;

        const std::string fileName = path.filename();
        // No content type is passed here, so the extension of the saved name decides alone.
        const RemoteAdFormat format = DetermineAdFormat(fileName);
        if (format == RemoteAdFormat::Unknown) {
            LogError("Unknown ad format for downloaded file: " + path.string());
            // The file has no record yet, so the purges, which go by records, would never find it.
            fs::remove(path);
            co_return;
        }
        RecordAd({.fileName = fileName, .creationDate = std::time(nullptr), .format = format, .adLink = adLink});
        LogDebug("Successfully cached ad: " + fileName);
        isCached = true;
    } catch (const engine::CancelledError&) {
        // Passed on so that the waiting caller stops too, and not logged as a failed download.
        throw;
    } catch (const std::exception& failure) {
        LogError(fmt::format("Error downloading and caching ad from {}: {}", adLink.dataURL, failure.what()));
    }
    // Called outside the try block, so an exception from the callback is not reported as a
    // download error.
    if (isCached) onCached(adLink);
}

// A content type of image or video wins over the extension; any other falls through to it.
// "clip.MP4" without a content type is a video.
RemoteAdFormat RemoteAdsHandler::DetermineAdFormat(std::string_view url, std::string_view contentType) {
    if (contentType.starts_with("image/")) return RemoteAdFormat::Image;
    if (contentType.starts_with("video/")) return RemoteAdFormat::Video;
    const std::string extension = engine::ToLowerAscii(ExtensionOf(url));
    if (std::ranges::count(ImageExtensions, extension) > 0) return RemoteAdFormat::Image;
    if (std::ranges::count(VideoExtensions, extension) > 0) return RemoteAdFormat::Video;
    return RemoteAdFormat::Unknown;
}

std::vector<RemoteLoadedAd> RemoteAdsHandler::LoadCachedAds(std::size_t most) {
    const auto configuration = GetAdsConfiguration();
    if (!configuration) {
        LogWarning("No current ads configuration available, cannot load cached ads");
        return {};
    }

    std::vector<RemoteLoadedAd> ads;
    int removed = 0;
    // Goes through all entries even when enough ads are loaded, because the later ones may still
    // have to be removed. An ad that fails to load does not count: with a limit of 2 and a broken
    // first file, the second and third are returned.
    for (const auto& [cacheKey, info] : ReadEntries()) {
        if (!configuration->Lists(info.adLink.dataURL)) {
            RemoveCachedAd(cacheKey, info.fileName);
            ++removed;
        } else if (ads.size() == most) {
            continue;
        } else if (auto ad = LoadAdFromCache(info)) {
            ads.push_back(std::move(*ad));
        }
    }
    if (removed > 0) LogDebug(fmt::format("Removed {} cached ads not in current configuration", removed));
    LogDebug(fmt::format("Loaded {} ads from cache", ads.size()));
    return ads;
}

// Goes by the record alone and does not ask whether the configuration still lists the ad.
std::optional<RemoteLoadedAd> RemoteAdsHandler::LoadCachedAd(const RemoteAdLink& adLink) {
    const auto info = GetCachedAdInfo(GetCacheKey(adLink.dataURL));
    return info ? LoadAdFromCache(*info) : std::nullopt;
}

std::optional<RemoteLoadedAd> RemoteAdsHandler::LoadAdFromCache(const RemoteCachedAdInfo& cachedInfo) {
    try {
        const auto found = GetCachedFilePath(cachedInfo.fileName);
        if (!found || !fs::is_regular_file(*found)) {
            LogWarning("Cached file not found: " + (found ? found->string() : cachedInfo.fileName));
            // The record stays. IsAdCached is false without the file, so the ad can be downloaded
            // again and recorded anew.
            return std::nullopt;
        }
        const fs::path& path = *found;

        RemoteLoadedAd ad{.adLink = cachedInfo.adLink, .format = cachedInfo.format};
        // Or a proxy's error page, once saved under the file's name, would block this ad for good.
        const auto drop = [&](std::string_view error) {
            LogError(error);
            // With record and file gone, the ad counts as not cached and a later download can
            // replace it.
            RemoveCachedAd(GetCacheKey(ad.adLink.dataURL), cachedInfo.fileName);
            return std::nullopt;
        };
        if (ad.format == RemoteAdFormat::Video) {
            // Checked now, so that a tile is not handed a video that cannot play.
            if (const auto problem = engine::WhyVideoCannotPlay(path)) {
                return drop(
                    fmt::format("Failed to load video from cached file: {}: {}", cachedInfo.fileName, *problem));
            }
            ad.videoUrl = "file://" + path.string();
            LogDebug("Video file URL stored: " + ad.videoUrl);
        } else if (ad.format == RemoteAdFormat::Image) {
            // A file from before downloads had their limit is not read whole.
            if (fs::file_size(path) <= engine::LongestDownload) {
                ad.texture = engine::Texture::Load(path);
            }
            if (!ad.texture) return drop("Failed to load image from cached file: " + cachedInfo.fileName);
            // The sprite refers to the texture without owning it; the shared pointer beside it
            // keeps the picture alive.
            ad.sprite = ad.texture.get();
        }
        // A record of unknown format gets here with neither picture nor video, so IsImage and
        // IsVideo are both false.
        return ad;
    } catch (const std::exception& failure) {
        // Unlike drop, this keeps record and file, as an error in reaching the file does not prove
        // its content bad.
        LogError(fmt::format("Error loading ad from cache {}: {}", cachedInfo.fileName, failure.what()));
        return std::nullopt;
    }
}

}
