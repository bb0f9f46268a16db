#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/sample_service/server/sample_server.h"

namespace test {

using Headers = std::map<std::string, std::string>;

struct Answer {
    enum class Delivery {
        Whole,
        CutShort,  ///< The connection closes after half of the body.
        Stalled,   ///< The second half of the body waits for `TestServer::Release`.
        Repeated,  ///< The body over and over, to `length` bytes, which are announced.
        Endless,   ///< The body over and over until the client leaves, with no length.
    };

    std::string body;
    int status = 200;
    Headers headers;
    Delivery delivery = Delivery::Whole;
    std::uint64_t length = 0;           ///< Bytes of a repeated body.
    std::chrono::milliseconds delay{};  ///< Before the answer begins.
};

/// The sample service on a free port, where a test can put its own answer at any path.
class TestServer {
public:
    TestServer();
    ~TestServer() { Stop(); }

    /// Returns the path's URL.
    std::string Serve(const std::string& path, Answer answer);
    std::string Url(const std::string& path) const { return origin + path; }

    /// The headers of each request for that path so far.
    std::vector<Headers> Requests(const std::string& path);

    /// Lets stalled answers go on.
    void Release() { isReleased = true; }
    /// From here on connections are refused.
    void Stop();

private:
    bool Intercept(const httplib::Request& request, httplib::Response& response);
    static void Repeat(const Answer& answer, httplib::Response& response);
    void SendInHalves(const Answer& answer, httplib::Response& response);

    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::map<std::string, std::vector<Headers>> requests;
    std::atomic<bool> isReleased = false;
    std::optional<samples::SampleServer> server;
    std::string origin;
};

/// A host that takes connections and never answers, as a dead media server does: the kernel accepts them for a
/// listening socket that nothing reads.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Url(const std::string& path) const { return origin + path; }

private:
    int socket = -1;
    std::string origin;
};

}
