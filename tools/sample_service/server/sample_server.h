#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}

namespace samples {

/// Stands in for the configuration and campaign services, on loopback and on threads of its own. `/config` and
/// `/campaigns` answer with the files of data/services/, read anew each time; `/media/` holds their pictures.
class SampleServer {
public:
    /// Where the shipped data points. A server on another port puts its own into the answers.
    static constexpr int ShippedPort = 8642;
    static constexpr int FreePort = 0;

    /// Sees every request first, on the server's threads, and returns whether it has answered.
    using Interceptor = std::function<bool(const httplib::Request&, httplib::Response&)>;

    /// Listens from here on. Throws if the port is taken.
    explicit SampleServer(int wantedPort, Interceptor interceptor = {});
    ~SampleServer();

    /// "http://127.0.0.1:8642"
    std::string Origin() const;

private:
    void AddRoutes();

    std::unique_ptr<httplib::Server> server;
    int port;
    std::thread listener;
};

/// The shipped scene files that name the shipped origin, each by its path below data/ and with `origin` in its place.
/// A further folder of assets that holds them points the game elsewhere.
std::vector<std::pair<std::string, std::string>> DataPointingAt(const std::string& origin);
/// Writes those files into the folder, under their paths.
void WriteDataPointingAt(const std::string& origin, const std::filesystem::path& folder);

}
