#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/core/cancellation.h"
#include "engine/core/task.h"

namespace Tolmark::ConfigApi {

/// Keeps the campaigns' media on the device, one file per URL. A request marks its file, and a purge sweeps the rest.
class FileCacheManager {
public:
    /// Says in an error if the folder cannot be made or listed. Its requests then yield paths where no file is.
    FileCacheManager();

    /// Yields the local path, which is empty for an empty URL. The download may outlive the manager.
    engine::Task<std::string> GetOrDownloadFileAsync(std::string url, engine::CancellationToken cancellationToken = {});

    /// Deletes every file that was not requested through this manager since its last purge. Skipped, with an error,
    /// if the folder cannot be listed.
    void PurgeUnusedFiles();

private:
    void ReportUnusable(const std::string& reason) const;

    std::filesystem::path cacheDirectory;
    std::set<std::string> activeFilesTracker;
    bool isUsable = false;  ///< Whether the folder is there to hold files.
};

}
