/*
 * Keeps the records of downloaded ads in the preference store, beside the media files in the
 * RemoteAds folder. Each data URL is hashed into a key for its record, and an index preference
 * lists the keys so that ReadEntries can walk through them. RecordAd and RemoveCachedAd change
 * record, index and file together. An ad counts as cached while both its record and its file
 * exist.
 */
#include <algorithm>
#include <set>

#include "ads/tiles/remote_ads_handler.h"
#include "engine/assets/record_json.h"
#include "engine/core/utf8.h"
#include "engine/storage/drafts.h"
#include "engine/storage/storage.h"
#include "remote/http/download_name.h"
#include "remote/text/comma_list.h"

namespace Tolmark::Tools {
namespace {

namespace fs = std::filesystem;
using engine::Preferences;

/// Over UTF-16 code units, which go to two accumulators in turn. Stored keys depend on it, so it must never change.
std::int32_t StableHash(std::string_view text) {
    // Unsigned, so that overflow wraps round as defined. For "ab", the first sum becomes 5381 * 33
    // ^ 97 = 177604 and the second 5381 * 33 ^ 98 = 177607.
    std::uint32_t sums[] = {5381, 5381};
    std::size_t count = 0;
    const auto add = [&](std::uint32_t unit) {
        std::uint32_t& sum = sums[count++ % 2];
        sum = (sum * 33) ^ unit;
    };

    // A null character ends the text, even with more behind it.
    while (!text.empty() && text.front() != '\0') {
        const char32_t character = engine::TakeCodePoint(text);
        if (character < 0x10000) {
            add(character);
        } else {
            // Splits the character into its surrogate pair: U+1F600 gives 0xD83D and then 0xDE00.
            add(0xd800 + ((character - 0x10000) >> 10));
            add(0xdc00 + (character & 0x3ff));
        }
    }
    // The result is signed, so a key may have a minus sign after its prefix.
    return static_cast<std::int32_t>(sums[0] + sums[1] * 1566083941);
}

fs::path CacheFolder() {
    return fs::absolute(engine::PersistentDataFolder() / "RemoteAds");
}

}

void RemoteAdsHandler::RemoveStaleDownloads() {
    engine::RemoveStaleDrafts(CacheFolder(), "");
}

// A record whose file has gone counts as not cached, which gets the ad downloaded again. Whether
// the file can be shown is found out only on loading.
bool RemoteAdsHandler::IsAdCached(const RemoteAdLink& adLink) const {
    if (adLink.dataURL.empty()) return false;
    const auto info = GetCachedAdInfo(GetCacheKey(adLink.dataURL));
    const auto path = info ? GetCachedFilePath(info->fileName) : std::nullopt;
    std::error_code ignored;
    return path && fs::is_regular_file(*path, ignored);
}

std::string RemoteAdsHandler::GetCacheKey(std::string_view url) const {
    return cacheKeyPrefix + std::to_string(StableHash(url));
}

std::optional<RemoteCachedAdInfo> RemoteAdsHandler::GetCachedAdInfo(const std::string& cacheKey) const {
    const std::string json = Preferences().GetString(cacheKey);
    if (json.empty()) return std::nullopt;
    try {
        return engine::RecordFromJson<RemoteCachedAdInfo>(json);
    } catch (const std::exception& failure) {
        LogError(fmt::format("Error getting cached ad info for key {}: {}", cacheKey, failure.what()));
        // An unreadable record is treated as absent, so it does not stop ReadEntries from
        // returning the others.
        return std::nullopt;
    }
}

std::vector<std::string> RemoteAdsHandler::GetAllCacheKeys() const {
    return SplitAtCommas(Preferences().GetString(IndexKey()));
}

std::vector<RemoteAdsHandler::CacheEntry> RemoteAdsHandler::ReadEntries() const {
    std::vector<CacheEntry> entries;
    for (const std::string& cacheKey : GetAllCacheKeys()) {
        if (auto info = GetCachedAdInfo(cacheKey)) entries.push_back({cacheKey, std::move(*info)});
    }
    return entries;
}

// Names recorded for other URLs are taken, while the ad's own earlier name is free to be used
// again. If "banner.png" belongs to another ad, the result is "2_banner.png", then "3_banner.png"
// if that is taken too.
std::string RemoteAdsHandler::ChooseFileName(const RemoteAdLink& adLink, const std::string& proposed) const {
    std::set<std::string> taken;
    for (const auto& [cacheKey, info] : ReadEntries()) {
        if (info.adLink.dataURL != adLink.dataURL) taken.insert(info.fileName);
    }
    // The number goes in front, where shortening a long name cannot cut it off.
    std::string name = proposed;
    for (int number = 2; taken.contains(name); ++number)
        name = SanitizeFileName(fmt::format("{}_{}", number, proposed));
    return name;
}

void RemoteAdsHandler::RecordAd(const RemoteCachedAdInfo& info) {
    const std::string cacheKey = GetCacheKey(info.adLink.dataURL);
    // A URL that is listed twice may be given a different name each time.
    if (const auto earlier = GetCachedAdInfo(cacheKey); earlier && earlier->fileName != info.fileName) {
        std::error_code ignored;
        if (const auto path = GetCachedFilePath(earlier->fileName)) fs::remove(*path, ignored);
    }
    Preferences().SetString(cacheKey, engine::RecordToJson(info));
    UpdateCacheIndex(cacheKey);
    Preferences().Flush();
}

void RemoteAdsHandler::RemoveCachedAd(const std::string& cacheKey, const std::string& fileName) {
    try {
        // Record and index entry go first, so a file that cannot be deleted no longer counts as a
        // cached ad.
        Preferences().DeleteKey(cacheKey);
        RemoveFromCacheIndex(cacheKey);
        if (const auto path = GetCachedFilePath(fileName); path && fs::is_regular_file(*path)) fs::remove(*path);
    } catch (const std::exception& failure) {
        LogError(fmt::format("Error removing cached ad for key {}: {}", cacheKey, failure.what()));
    }
}

void RemoteAdsHandler::ModifyCacheIndex(const std::string& cacheKey, bool add) {
    std::vector<std::string> keys = GetAllCacheKeys();
    const auto found = std::ranges::find(keys, cacheKey);
    // Nothing to do if the key is already present on adding or absent on removal. This keeps the
    // index free of duplicates and saves a write.
    if (add == (found != keys.end())) return;
    if (add) {
        keys.push_back(cacheKey);
    } else {
        keys.erase(found);
    }
    Preferences().SetString(IndexKey(), JoinWithCommas(keys));
}

// No path is given for a name that is not a plain file name; callers treat that like a missing
// file. Asking for a path also creates the folder if need be.
std::optional<fs::path> RemoteAdsHandler::GetCachedFilePath(const std::string& fileName) {
    if (!IsPlainFileName(fileName)) return std::nullopt;
    return GetCacheDirectoryPath() / fileName;
}

fs::path RemoteAdsHandler::GetCacheDirectoryPath() {
    std::error_code ignored;
    // The path is returned even if the folder could not be created; using it then fails at the
    // caller. DownloadAndCacheAds takes the other overload to stop before any download starts.
    return GetCacheDirectoryPath(ignored);
}

fs::path RemoteAdsHandler::GetCacheDirectoryPath(std::error_code& error) {
    fs::path folder = CacheFolder();
    fs::create_directories(folder, error);
    return folder;
}

}
