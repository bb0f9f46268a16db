#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/url.h"
#include "engine/storage/drafts.h"

struct curl_slist;

namespace engine {

class HttpTransport;

/// Bytes. A body into a file may be no longer, far beyond any picture or video that the game shows, so that a server
/// cannot fill the disk.
inline constexpr std::uint64_t LongestDownload = 64 << 20;

/// The line in which a transfer waits for its turn. Those of one name start in the order sent, no more than
/// `mostAtOnce` of them at a time, so that one caller's long list of downloads holds up no other caller.
struct HttpQueue {
    std::string name;            ///< Empty: the transfer waits behind no other, only for the transport's guard.
    std::size_t mostAtOnce = 1;  ///< It starts only while fewer of its named queue run; 0 counts as 1.
};

/// What the files of one folder may take together, shared by the transfers into it, so that a long list of downloads
/// cannot fill the disk, however many run at once.
struct FolderBudget {
    std::uint64_t bound = 0;    ///< Bytes.
    std::uint64_t kept = 0;     ///< Bytes of the folder's files, as its owner last counted them, and of those since.
    std::uint64_t written = 0;  ///< Bytes, into the files of the transfers that are not destroyed yet.
};

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    /// Appends the header, or replaces the value of one of that name in place.
    void SetHeader(std::string name, std::string value);

    std::string url;
    /// Only "User-Agent" follows a redirect to another scheme, host or port: the others may be secrets.
    std::vector<HttpHeader> headers;
    int timeoutSeconds = 0;  ///< Of real time from its start, with its redirects; 0 or less means none.
    /// If set, the body goes straight into this new file, which is removed unless the transfer succeeds. It may have
    /// `LongestDownload` bytes, and a body held in memory 16 MiB. The file is held as a draft from its turn until the
    /// transfer is destroyed, so that its owner can move it into place before a clearing of drafts may take it.
    std::filesystem::path file;
    HttpQueue queue;
    /// If set, a body that would take the folder's files past it fails and leaves no file. Once the transfer that
    /// brought it is destroyed, a whole file counts as kept.
    std::shared_ptr<FolderBudget> budget;
};

/// One GET over http or https, with the peer's certificate verified. It is sent when it is made, starts when its queue
/// has room for it, keeps its place through its redirects, goes on with the world's frames, and is aborted when it is
/// destroyed, which frees its place at once. Whatever goes wrong ends it with an `Error`.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest wanted);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    bool IsDone() const { return isDone; }
    bool HasSucceeded() const { return isDone && error.empty(); }
    /// Never holds a header's value.
    const std::string& Error() const { return error; }
    /// 0 to 1; it stays 0 to the end if the server gives no length.
    float Progress() const;

    /// Of a transfer that has succeeded without a file.
    const std::string& Body() const { return body; }
    /// Of the last answer; empty if it has none of that name.
    std::string ResponseHeader(const std::string& name) const;

    /// Does nothing once the transfer is done.
    void Abort();

private:
    friend class HttpTransport;

    struct Closer {
        void operator()(void* handle) const;
        void operator()(curl_slist* list) const;
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    void* Handle() const { return easy.get(); }
    void Prepare();
    void Aim(const std::string& url);
    /// Once its queue has room for it.
    void Begin();
    /// Of the first request or a redirect, in the place that the transfer has.
    void SendHop();
    /// Of real time left to the time-out, at least 1; throws once none is left.
    std::chrono::milliseconds TimeLeft() const;
    void OpenFile();
    void SetHeaderLines();
    void OnAnswered(int code);
    std::string TransportError(int code) const;
    std::string TimedOut() const;
    void Follow(const std::string& location);
    void CloseFile();
    long Status() const;
    bool Receive(std::string_view bytes);
    /// Counts a file of that many bytes against the budget, its announced length as soon as it is known, so that
    /// those that fit are not cut short by those that come beside them; false if it would pass the budget.
    bool Budget(std::uint64_t bytes);
    /// Gives back what the file took of the budget, which it keeps if the file does.
    void SettleBudget(bool isKept);
    template <class Step>
    void Attempt(Step step);
    void Fail(std::string reason);

    HttpTransport& transport;
    HttpRequest request;
    std::optional<Url> place;                     ///< Where the last request went.
    std::chrono::steady_clock::time_point start;  ///< Of its turn, once the transport began it.
    std::uint64_t ticket = 0;                     ///< Its place in the order in which transfers were sent.
    int redirects = 0;
    std::uint64_t received = 0;  ///< Bytes of the last answer's body.
    std::uint64_t budgeted = 0;  ///< Bytes of the file counted in the budget.
    bool isDone = false;
    std::string error;
    std::array<char, 256> transportError{};  ///< libcurl's own words for its last failure, which its codes lack.
    std::string body;
    std::unique_ptr<std::FILE, Closer> file;
    std::optional<DraftLock> fileLock;
    std::unique_ptr<curl_slist, Closer> headerLines;
    std::unique_ptr<void, Closer> easy;
};

}
