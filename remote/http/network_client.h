#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/assets/record_json.h"
#include "engine/core/callback.h"
#include "engine/core/cancellation.h"
#include "engine/core/task.h"
#include "engine/net/http_transfer.h"

namespace Tolmark::Core {

class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The transfers own their state, so a client may go once it has started one. They fail with `NetworkError`, and
/// log nothing.
class INetworkClient {
public:
    virtual ~INetworkClient() = default;

    /// The body as it is, or a plain record read from it.
    template <class T = std::string>
    engine::Task<T> GetAsync() const {
        if constexpr (std::is_same_v<T, std::string>) {
            return GetTextAsync();
        } else {
            return DeserializeResponse<T>(GetTextAsync());
        }
    }

    /// Yields the file's full path. One that fails or is cancelled leaves the folder as it was.
    virtual engine::Task<std::string> DownloadAsync(engine::Callback<float> progress = {},
                                                    engine::CancellationToken ct = {}) const = 0;

private:
    virtual engine::Task<std::string> GetTextAsync() const = 0;

    template <class T>
    static engine::Task<T> DeserializeResponse(engine::Task<std::string> body) {
        co_return engine::RecordFromJson<T>(co_await body);
    }
};

}

namespace Tolmark::Tools {

class INetworkClient : public Core::INetworkClient {
public:
    /// The folder for downloads; empty means the persistent data folder.
    virtual INetworkClient& WithDownloadPath(std::filesystem::path path) = 0;
};

/// Requests one URL: `co_await NetworkClient::Create(url).WithAPIKey(key).GetAsync()`.
class NetworkClient final : public INetworkClient {
public:
    /// From the name that the server or the URL proposes to the one that the file gets.
    using FileNamer = std::function<std::string(const std::string& proposed)>;

    static NetworkClient Create(std::string url) { return NetworkClient(std::move(url)); }

    NetworkClient& WithHeader(std::string key, std::string value);
    NetworkClient& WithAPIKey(std::string apiKey) { return WithHeader("X-API-KEY", std::move(apiKey)); }
    NetworkClient& WithTimeout(int seconds);
    NetworkClient& WithDownloadPath(std::filesystem::path path) override;
    /// A download replaces any file of its name, so a cache that shares a folder must have the last word on the name.
    /// The namer runs just before the file is moved into place.
    NetworkClient& WithFileNamer(FileNamer namer);
    /// The transport's queue in which the transfer waits for its turn. By default it waits behind no other.
    NetworkClient& WithQueue(engine::HttpQueue wanted);
    /// Keeps the files of the download folder, those of the downloads under way included, within `bytes`: one that
    /// would pass the bound fails, and leaves no file.
    NetworkClient& WithFolderBound(std::uint64_t bytes);

    engine::Task<std::string> DownloadAsync(engine::Callback<float> progress = {},
                                            engine::CancellationToken ct = {}) const override;

private:
    explicit NetworkClient(std::string target) : url(std::move(target)) {}

    engine::Task<std::string> GetTextAsync() const override;
    engine::HttpRequest ApplyCommonConfiguration() const;
    static engine::Task<std::string> Download(NetworkClient client, engine::Callback<float> progress,
                                              engine::CancellationToken ct);
    std::filesystem::path MoveIntoPlace(const std::filesystem::path& temporary,
                                        std::string_view contentDisposition) const;

    std::string url;
    std::vector<engine::HttpHeader> headers;
    int timeout = 30;  ///< Seconds.
    std::filesystem::path downloadPath;
    std::string userAgent = "Tolmark-Orrery/1.0";
    FileNamer fileNamer;
    engine::HttpQueue queue;
    std::uint64_t folderBound = 0;  ///< Bytes; none if 0.
};

}

namespace Tolmark::Core {

using NetworkClient = Tools::NetworkClient;

}
