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

    /// Yields the local path, which is empty for an empty URL. The download may outlive the manager, and a request of
    /// another manager for the same file waits for it. The folder keeps within `MediaFolderBound`: a file that would
    /// pass it is not kept, and its download fails.
    engine::Task<std::string> GetOrDownloadFileAsync(std::string url, engine::CancellationToken cancellationToken = {});

    /// Deletes every file that was not requested through this manager since its last purge. Skipped, with an error,
    /// if the folder cannot be listed.
    void PurgeUnusedFiles();
    /// Where the folder has no room left for a whole download, deletes the files that no request since the last purge
    /// asked for, as the purge would. For once every file of a list has been asked for, before their bytes come.
    void MakeRoom();

private:
    void ReportUnusable(const std::string& reason) const;
    /// Sweeps each entry of the folder; false, with an error, if it cannot be listed.
    bool SweepUnrequested() const;
    /// Deletes the entry's file unless a request asked for it.
    void Sweep(const std::filesystem::directory_entry& entry) const;

    std::filesystem::path cacheDirectory;
    std::set<std::string> activeFilesTracker;
    bool isUsable = false;  ///< Whether the folder is there to hold files.
};

}
