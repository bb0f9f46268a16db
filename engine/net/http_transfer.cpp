/*
 * Carries one GET on a libcurl easy handle, from checking the URL and headers to a body in memory
 * or in a file. The constructor prepares the handle and queues the transfer with the transport,
 * which calls `Begin` at its turn and `OnAnswered` when libcurl is done with a hop. A redirect
 * goes through `Aim` and `SendHop` again on the same handle. Steps report trouble by throwing, and
 * `Attempt` turns that into `Fail`, which undoes the file and the budget. `Receive` runs inside
 * libcurl, so it leaves its error in a field for `OnAnswered` to find.
 */
#include "engine/net/http_transfer.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include <curl/curl.h>
#include <unistd.h>

#include "engine/core/ascii.h"
#include "engine/core/world.h"
#include "engine/net/http_transport.h"

namespace engine {
namespace {

constexpr int MostRedirects = 10;
constexpr std::size_t LongestBodyInMemory = 16 << 20;
/// The most that libcurl reads at a time. At each frame's turn it reads again and again while bytes wait, so this does
/// not bound the speed: on loopback two downloads at 60 frames a second took in 126 MB in 0.15 s.
constexpr long ReadBytes = 512 << 10;

bool IsSuccess(long status) {
    return status >= 200 && status < 300;
}

// A line break in a value would start a further header, so it is refused. The messages name the
// header at most, since `Error` must not show a value.
std::string HeaderLine(const HttpHeader& header) {
    constexpr std::string_view Breaks("\r\n\0", 3);
    const auto isNameCharacter = [](char c) { return c > ' ' && c < 0x7f && c != ':' && c != ';'; };
    if (header.name.empty() || !std::ranges::all_of(header.name, isNameCharacter)) {
        throw std::runtime_error("A header's name is not valid");
    }
    if (header.value.find_first_of(Breaks) != std::string::npos) {
        throw std::runtime_error("The header " + header.name + " holds a line break");
    }
    // To libcurl "Name:" means no such header, and "Name;" an empty one.
    const bool isBlank = header.value.find_first_not_of(" \t") == std::string::npos;
    return isBlank ? header.name + ";" : header.name + ": " + header.value;
}

/// Addresses written by hand often hold spaces, which libcurl refuses.
std::string WithSpacesEncoded(const std::string& url) {
    std::string encoded;
    for (const char c : url) encoded += c == ' ' ? std::string_view("%20") : std::string_view(&c, 1);
    return encoded;
}

// Reads `errno`, so call it before anything else can change that.
std::system_error FileError(const std::filesystem::path& path) {
    return {errno, std::generic_category(), "Cannot write " + path.string()};
}

}

// Names match whatever their case, and the spelling that came first stays: setting "accept" after
// "Accept" changes only the value.
void HttpRequest::SetHeader(std::string name, std::string value) {
    for (HttpHeader& header : headers) {
        if (ToLowerAscii(header.name) != ToLowerAscii(name)) continue;
        header.value = std::move(value);
        return;
    }
    headers.push_back({std::move(name), std::move(value)});
}

void HttpTransfer::Closer::operator()(void* handle) const {
    curl_easy_cleanup(handle);
}

void HttpTransfer::Closer::operator()(curl_slist* list) const {
    curl_slist_free_all(list);
}

// An exception ends the transfer instead of reaching the caller, so the constructor too reports a
// bad URL through `Error`.
template <class Step>
void HttpTransfer::Attempt(Step step) {
    try {
        step();
    } catch (const std::exception& failure) {
        Fail(failure.what());
    }
}

HttpTransfer::HttpTransfer(HttpRequest wanted) : transport(Use<HttpTransport>()), request(std::move(wanted)) {
    Attempt([this] {
        Prepare();
        Aim(request.url);
        transport.Add(*this);
    });
}

float HttpTransfer::Progress() const {
    if (HasSucceeded()) return 1;
    curl_off_t received = 0;
    curl_off_t length = 0;
    curl_easy_getinfo(Handle(), CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // An unknown length comes as -1 and gives 0, as does the body of a redirect or an error. With
    // 3 MB of 12 MB received the result is 0.25.
    return length > 0 && IsSuccess(Status()) ? static_cast<float>(received) / static_cast<float>(length) : 0;
}

std::string HttpTransfer::ResponseHeader(const std::string& name) const {
    curl_header* header = nullptr;
    return curl_easy_header(Handle(), name.c_str(), 0, CURLH_HEADER, -1, &header) == CURLHE_OK ? header->value : "";
}

HttpTransfer::~HttpTransfer() {
    Abort();
    // After a failure `budgeted` is already 0, so this changes the counts only for a transfer that
    // succeeded.
    SettleBudget(HasSucceeded());
}

void HttpTransfer::Abort() {
    // Without the check, aborting a finished transfer would give it an error and turn its success
    // into a failure.
    if (!isDone) Fail("The request was aborted");
}

void HttpTransfer::Prepare() {
    easy.reset(curl_easy_init());
    if (!easy) throw std::bad_alloc();

    const curl_write_callback receive = [](char* bytes, std::size_t, std::size_t count, void* self) -> std::size_t {
        return static_cast<HttpTransfer*>(self)->Receive({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    };
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, this);
    static_assert(std::tuple_size_v<decltype(transportError)> >= CURL_ERROR_SIZE);
    curl_easy_setopt(Handle(), CURLOPT_ERRORBUFFER, transportError.data());
    curl_easy_setopt(Handle(), CURLOPT_BUFFERSIZE, ReadBytes);
    // A status of 400 or more then ends with CURLE_HTTP_RETURNED_ERROR, which `OnAnswered` lets
    // through so as to report the status itself.
    curl_easy_setopt(Handle(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    // Otherwise an abort would wait for a name look-up that is under way.
    curl_easy_setopt(Handle(), CURLOPT_QUICK_EXIT, 1L);
}

void HttpTransfer::Aim(const std::string& url) {
    const std::optional<Url> target = Url::Parse(url);
    if (!target) throw std::runtime_error("The URL is malformed");
    if (target->scheme != "http" && target->scheme != "https") {
        throw std::runtime_error("Only http and https are supported");
    }
    // `place` still holds the hop before, and is empty for the first request. The headers are
    // erased from the request itself, so a later redirect back to the first origin does not bring
    // them back.
    if (place && !place->HasOriginOf(*target)) {
        std::erase_if(request.headers, [](const auto& header) { return ToLowerAscii(header.name) != "user-agent"; });
    }
    place = target;
    received = 0;
    SetHeaderLines();

    // A proxy named by the environment cannot reach this machine's own services.
    curl_easy_setopt(Handle(), CURLOPT_PROXY, target->IsLoopback() ? "" : nullptr);
    curl_easy_setopt(Handle(), CURLOPT_URL, WithSpacesEncoded(url).c_str());
}

void HttpTransfer::Begin() {
    Attempt([this] {
        // The file is opened only now, so that transfers that wait their turn hold no file open.
        if (!request.file.empty()) OpenFile();
        // The time spent waiting for a turn does not count.
        start = std::chrono::steady_clock::now();
        SendHop();
    });
}

void HttpTransfer::SendHop() {
    // libcurl's limit covers a single hop, so each gets only what is left: with 30 seconds in all
    // and 12 spent, the next hop gets 18000 ms.
    if (request.timeoutSeconds > 0) curl_easy_setopt(Handle(), CURLOPT_TIMEOUT_MS, long{TimeLeft().count()});
    transport.Start(*this);
}

std::chrono::milliseconds HttpTransfer::TimeLeft() const {
    using namespace std::chrono;
    // Rounded up, so that a last fraction of a millisecond becomes 1. To libcurl 0 would mean no
    // limit at all.
    const auto left = ceil<milliseconds>(start + seconds(request.timeoutSeconds) - steady_clock::now());
    if (left <= milliseconds::zero()) throw std::runtime_error(TimedOut());
    return left;
}

void HttpTransfer::OpenFile() {
    try {
        fileLock.emplace([this] { return request.file; });
    } catch (const std::system_error& failure) {
        // `FileError` takes its reason from `errno`, so the lock's own code is put there first.
        errno = failure.code().value();
        throw FileError(request.file);
    }
    const int writer = fileLock->TakeWriter();
    file.reset(::fdopen(writer, "wb"));
    if (file) return;
    // Made before the clean-up, since `close` may change `errno`. The descriptor is closed by hand
    // because no stream has taken it over.
    const std::system_error failure = FileError(request.file);
    ::close(writer);
    std::error_code ignored;
    std::filesystem::remove(request.file, ignored);
    fileLock.reset();
    throw failure;
}

void HttpTransfer::SetHeaderLines() {
    headerLines.reset();
    for (const HttpHeader& header : request.headers) {
        curl_slist* first = curl_slist_append(headerLines.get(), HeaderLine(header).c_str());
        if (!first) throw std::bad_alloc();
        // Appending returns the same head each time, and resetting the pointer to the head it
        // already holds would free the list. The list stays in a field because libcurl does not
        // copy it.
        if (!headerLines) headerLines.reset(first);
    }
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, headerLines.get());
}

void HttpTransfer::OnAnswered(int code) {
    Attempt([&] {
        // An error left by `Receive` comes first, since libcurl's code would say only that writing
        // failed.
        if (!error.empty()) throw std::runtime_error(error);
        if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR) throw std::runtime_error(TransportError(code));
        // Redirects are followed here, since libcurl would hand our headers to any host.
        const char* location = nullptr;
        curl_easy_getinfo(Handle(), CURLINFO_REDIRECT_URL, &location);
        if (location) return Follow(location);
        if (!IsSuccess(Status())) throw std::runtime_error(fmt::format("HTTP status {}", Status()));
        CloseFile();
        transport.Remove(*this);
        isDone = true;
    });
}

std::string HttpTransfer::TransportError(int code) const {
    // libcurl counts only the last hop's time.
    if (code == CURLE_OPERATION_TIMEDOUT) return TimedOut();
    // libcurl has no words of its own for a header line over its limit of 100 KB, only the code's name.
    if (code == CURLE_OUT_OF_MEMORY && received == 0) return "A header of the answer is too long";
    return transportError.front() != '\0' ? transportError.data() : curl_easy_strerror(CURLcode(code));
}

std::string HttpTransfer::TimedOut() const {
    using namespace std::chrono;
    const auto waited = duration_cast<milliseconds>(steady_clock::now() - start);
    return fmt::format("Operation timed out after {} milliseconds", waited.count());
}

void HttpTransfer::Follow(const std::string& location) {
    // The tenth redirect is still followed, and the eleventh fails.
    if (++redirects > MostRedirects) throw std::runtime_error("Too many redirects");
    Aim(location);
    SendHop();
}

void HttpTransfer::CloseFile() {
    // Flushed while `file` is still set, so that a full disk makes the transfer fail and `Fail`
    // removes the file. The closing itself reports nothing.
    if (file && std::fflush(file.get()) != 0) throw FileError(request.file);
    file.reset();
}

long HttpTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    return status;
}

// Called for each piece of a body. An announced length over the limit fails at the first piece,
// before anything is kept. An unknown length is raised from -1 to 0 before it meets the unsigned
// count, where it would become huge.
bool HttpTransfer::Receive(std::string_view bytes) {
    const std::uint64_t longest = file ? LongestDownload : LongestBodyInMemory;
    curl_off_t announced = 0;
    curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    // A redirect's body is dropped, though it too may not go on for ever.
    const bool isKept = IsSuccess(Status());
    if (received + bytes.size() > longest || announced > static_cast<curl_off_t>(longest)) {
        error = "The answer is too long";
    } else if (isKept && !file) {
        body += bytes;
    } else if (isKept &&
               !Budget(std::max<std::uint64_t>(received + bytes.size(), std::max<curl_off_t>(announced, 0)))) {
        error = fmt::format("The folder {} would hold more than {} MiB", request.file.parent_path().filename().string(),
                            request.budget->bound >> 20);
    } else if (isKept && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        error = FileError(request.file).what();
    }
    received += bytes.size();
    return error.empty();
}

// `bytes` is the file's total, not an addition. If 5 MiB are announced, the first piece books them
// all and later pieces return early; without a length each piece books its own share. A refusal
// books nothing: with a bound of 100, 60 kept and 30 written, 15 more would make 105.
bool HttpTransfer::Budget(std::uint64_t bytes) {
    FolderBudget* const budget = request.budget.get();
    if (!budget || bytes <= budgeted) return true;
    const std::uint64_t more = bytes - budgeted;
    if (budget->kept + budget->written + more > budget->bound) return false;
    budget->written += more;
    budgeted = bytes;
    return true;
}

// `budgeted` goes back to 0, so a second call, as from the destructor after `Fail`, takes nothing
// off twice.
void HttpTransfer::SettleBudget(bool isKept) {
    if (!request.budget) return;
    request.budget->written -= budgeted;
    if (isKept) request.budget->kept += budgeted;
    budgeted = 0;
}

// Only a file that this transfer has opened is removed, so one that fails while it waits touches
// nothing on disk. The stream is closed before the removal, and the draft's lock goes last.
void HttpTransfer::Fail(std::string reason) {
    transport.Remove(*this);
    isDone = true;
    error = std::move(reason);
    SettleBudget(false);
    if (!file) return;
    file.reset();
    std::error_code ignored;
    std::filesystem::remove(request.file, ignored);
    fileLock.reset();
}

}
