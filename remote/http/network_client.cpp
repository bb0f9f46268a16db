/*
 * Collects the settings of a request in chained calls, then runs it as a transfer that is polled
 * once a frame. Text comes back as the body. A download is written to a draft in the target folder
 * and renamed only after it has succeeded, so a failed or cancelled one never appears under its
 * final name.
 */
#include "remote/http/network_client.h"

#include "engine/storage/drafts.h"
#include "engine/storage/storage.h"
#include "remote/http/download_name.h"
#include "remote/http/folder_budget.h"

namespace Tolmark::Tools {
namespace {

namespace fs = std::filesystem;

// Takes the finished request by value, so the coroutine needs nothing from the client after its
// first suspension.
engine::Task<std::string> GetText(engine::HttpRequest request) {
    engine::HttpTransfer transfer(std::move(request));
    while (!transfer.IsDone()) co_await engine::NextFrame();
    if (!transfer.HasSucceeded()) throw Core::NetworkError("GET request failed: " + transfer.Error());
    co_return transfer.Body();
}

/// Removes whatever is left at the path, also when the run ends in the middle of a download.
struct TemporaryFile {
    // After a successful rename nothing is left at the path, and the removal does nothing. The
    // error code keeps the destructor from throwing while an exception unwinds the coroutine.
    ~TemporaryFile() {
        std::error_code ignored;
        fs::remove(path, ignored);
    }

    fs::path path;
};

}

NetworkClient& NetworkClient::WithHeader(std::string key, std::string value) {
    headers.push_back({std::move(key), std::move(value)});
    return *this;
}

NetworkClient& NetworkClient::WithTimeout(int seconds) {
    timeout = seconds;
    return *this;
}

NetworkClient& NetworkClient::WithDownloadPath(fs::path path) {
    downloadPath = std::move(path);
    return *this;
}

NetworkClient& NetworkClient::WithFileNamer(FileNamer namer) {
    fileNamer = std::move(namer);
    return *this;
}

NetworkClient& NetworkClient::WithQueue(engine::HttpQueue wanted) {
    queue = std::move(wanted);
    return *this;
}

NetworkClient& NetworkClient::WithFolderBound(std::uint64_t bytes) {
    folderBound = bytes;
    return *this;
}

engine::Task<std::string> NetworkClient::GetTextAsync() const {
    return GetText(ApplyCommonConfiguration());
}

engine::Task<std::string> NetworkClient::DownloadAsync(engine::Callback<float> progress,
                                                       engine::CancellationToken ct) const {
    // The client is copied into the coroutine, so a temporary one at the end of a call chain may
    // go while the download runs.
    return Download(*this, std::move(progress), std::move(ct));
}

engine::HttpRequest NetworkClient::ApplyCommonConfiguration() const {
    engine::HttpRequest request{.url = url, .timeoutSeconds = timeout, .queue = queue};
    request.SetHeader("User-Agent", userAgent);
    for (const auto& [name, value] : headers) request.SetHeader(name, value);
    return request;
}

engine::Task<std::string> NetworkClient::Download(NetworkClient client, engine::Callback<float> progress,
                                                  engine::CancellationToken ct) {
    // Made absolute here, so that the path returned at the end is a full one.
    const fs::path folder =
        fs::absolute(client.downloadPath.empty() ? engine::PersistentDataFolder() : client.downloadPath);
    // Has to come before the transfer, which writes its file into this folder.
    fs::create_directories(folder);
    // Named as a draft, which the transfer holds, so that clearings of the folder tell it from what a killed run left.
    const TemporaryFile temporary{folder / engine::DraftName("")};

    engine::HttpRequest request = client.ApplyCommonConfiguration();
    request.file = temporary.path;
    if (client.folderBound > 0) request.budget = FolderBudgetOf(folder, client.folderBound);
    // Declared after the temporary file and therefore destroyed before it: on an exception the
    // transfer is gone by the time its draft is removed.
    engine::HttpTransfer transfer(std::move(request));
    while (!transfer.IsDone()) {
        // Checked once per frame, before the progress is reported, so a cancelled download makes
        // no further progress call.
        ct.ThrowIfCancelled();
        progress(transfer.Progress());
        co_await engine::NextFrame();
    }
    if (!transfer.HasSucceeded()) throw Core::NetworkError("Download failed: " + transfer.Error());

    const fs::path path = client.MoveIntoPlace(temporary.path, transfer.ResponseHeader("Content-Disposition"));
    // Reported only once the file is in place, so 1 from here means that it can be opened by its
    // final name.
    progress(1);
    co_return path.string();
}

fs::path NetworkClient::MoveIntoPlace(const fs::path& temporary, std::string_view contentDisposition) const {
    const std::string proposed = ExtractFileName(contentDisposition, url);
    fs::path path = temporary.parent_path() / (fileNamer ? fileNamer(proposed) : proposed);
    // Draft and target share a folder, so this moves no bytes, and a file already there under that
    // name is replaced.
    fs::rename(temporary, path);
    return path;
}

}
