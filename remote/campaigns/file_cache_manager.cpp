#include "remote/campaigns/file_cache_manager.h"

#include <algorithm>
#include <map>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/http_transfer.h"
#include "engine/storage/drafts.h"
#include "engine/storage/storage.h"
#include "remote/campaigns/hash_utility.h"
#include "remote/http/download_name.h"
#include "remote/http/folder_budget.h"
#include "remote/http/network_client.h"

namespace Tolmark::ConfigApi {
namespace {

namespace fs = std::filesystem;

/// Pictures of campaigns downloading at once, of every visit: a list of 2,000 opens no more connections and files
/// than this, and waits behind no other caller's transfers.
constexpr std::size_t PicturesAtOnce = 8;

/// The pictures being fetched, by the paths that they will have, for every manager of the world: a visit that asks for
/// a picture that an earlier visit is still fetching waits for that download instead of making another.
struct PicturesUnderWay {
    std::map<std::string, engine::Task<std::string>> downloads;
};

bool WasCancelled(const engine::Task<std::string>& download) {
    try {
        download.Result();
    } catch (const engine::CancelledError&) {
        return true;
    } catch (...) {
    }
    return false;
}

std::string NormalizePath(const fs::path& path) {
    std::string normal = fs::absolute(path).lexically_normal();
    std::ranges::replace(normal, '\\', '/');
    return normal;
}

/// The URL's hash, with the extension of the path's last segment if a file name can hold it.
std::string FileNameOf(const std::string& url) {
    const std::string hash = HashUtility::GetMd5Hash(url);
    const auto parts = engine::Url::Parse(url);
    const std::string name = hash + std::string(Tools::ExtensionOf(parts ? parts->LastSegment() : ""));
    return Tools::SanitizeFileName(name) == name ? name : hash;
}

}

FileCacheManager::FileCacheManager() : cacheDirectory(engine::PersistentDataFolder() / "ConfigAssets") {
    std::error_code error;
    fs::create_directories(cacheDirectory, error);
    // A folder that cannot be listed could not be purged, and would only grow.
    if (!error) fs::directory_iterator{cacheDirectory, error};
    isUsable = !error;
    if (error) {
        ReportUnusable(error.message());
    } else {
        // What the downloads of managers that are gone left, in this run or a killed one.
        engine::RemoveStaleDrafts(cacheDirectory, "");
    }
}

void FileCacheManager::ReportUnusable(const std::string& reason) const {
    engine::LogError("[FileCacheManager] The media folder {} cannot be used: {}", cacheDirectory.string(), reason);
}

engine::Task<std::string> FileCacheManager::GetOrDownloadFileAsync(std::string url,
                                                                   engine::CancellationToken cancellationToken) {
    if (url.empty()) co_return "";
    const std::string name = FileNameOf(url);
    const fs::path localPath = cacheDirectory / name;
    activeFilesTracker.insert(NormalizePath(localPath));
    // Without the folder the file has nowhere to go, and the message is shown without it.
    std::error_code unknown;
    if (!isUsable || fs::exists(localPath, unknown) || unknown) co_return localPath.string();

    auto& underWay = engine::Use<PicturesUnderWay>().downloads;
    const std::string key = localPath.string();
    for (auto earlier = underWay.find(key); earlier != underWay.end(); earlier = underWay.find(key)) {
        // One that ended before this request was made is no answer to it.
        if (earlier->second.IsDone()) {
            underWay.erase(earlier);
            break;
        }
        const engine::Task<std::string> download = earlier->second;
        while (!download.IsDone()) {
            cancellationToken.ThrowIfCancelled();
            co_await engine::NextFrame();
        }
        // A download that its own visit gave up is made again, by the first of those that waited for it.
        if (!WasCancelled(download)) co_return download.Result();
    }

    // The server's name is never used, not even on the way: it could be that of another URL's file. The manager may be
    // gone once an earlier download that this one waited for was given up.
    const auto download = Core::NetworkClient::Create(url)
                              .WithDownloadPath(localPath.parent_path())
                              .WithQueue({"campaign pictures", PicturesAtOnce})
                              .WithFolderBound(Tools::MediaFolderBound)
                              // NOLINTNEXTLINE(performance-no-automatic-move): a capture cannot be moved from
                              .WithFileNamer([name](const std::string&) { return name; })
                              .DownloadAsync({}, cancellationToken);
    underWay.insert_or_assign(key, download);
    std::exception_ptr failure;
    std::string path;
    try {
        path = co_await download;
    } catch (...) {
        failure = std::current_exception();
    }
    if (const auto done = underWay.find(key); done != underWay.end() && done->second.IsDone()) underWay.erase(done);
    if (failure) std::rethrow_exception(failure);
    co_return path;
}

void FileCacheManager::PurgeUnusedFiles() {
    std::error_code missing;
    if (!isUsable || !fs::is_directory(cacheDirectory, missing)) return;
    if (SweepUnrequested()) activeFilesTracker.clear();
}

void FileCacheManager::MakeRoom() {
    if (!isUsable || Tools::FilesBytes(cacheDirectory) + engine::LongestDownload <= Tools::MediaFolderBound) return;
    if (!SweepUnrequested()) return;
    // The downloads that have begun count the folder's files anew.
    Tools::RecountFolderBudget(cacheDirectory);
}

bool FileCacheManager::SweepUnrequested() const {
    std::set<fs::directory_entry> entries;
    try {
        entries.insert(fs::directory_iterator(cacheDirectory), {});
    } catch (const fs::filesystem_error& failure) {
        ReportUnusable(failure.code().message());
        return false;
    }
    for (const fs::directory_entry& entry : entries) Sweep(entry);
    return true;
}

void FileCacheManager::Sweep(const fs::directory_entry& entry) const {
    std::error_code error;
    // Another manager's download may still be under way; what those that ended left goes when a manager is made.
    if (entry.is_directory(error) || activeFilesTracker.contains(NormalizePath(entry)) ||
        engine::IsDraftName(entry.path().filename().string(), "")) {
        return;
    }
    fs::remove(entry, error);
    if (error) {
        engine::LogWarning("[FileCacheManager] Could not delete old asset {}: {}", entry.path().string(),
                           error.message());
    } else {
        engine::LogInfo("[FileCacheManager] Garbage Collected old asset: {}", entry.path().filename().string());
    }
}

}
