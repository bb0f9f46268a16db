/*
 * Serves sample configuration, campaigns and media over HTTP on the loopback address, and makes
 * copies of the scenes that name another origin. Shipped texts contain the origin with the shipped
 * port, which is replaced by the one in use. The constructor adds the routes, binds the port and
 * returns once its listener thread is running; the destructor stops the server and joins that
 * thread.
 */
#include "tools/sample_service/server/sample_server.h"

#include <stdexcept>

#include <fmt/core.h>
#include <httplib.h>

#include "engine/storage/files.h"

namespace samples {
namespace {

constexpr const char* Loopback = "127.0.0.1";

std::string OriginAt(int port) {
    return fmt::format("http://{}:{}", Loopback, port);
}

std::string Replaced(std::string text, const std::string& old, const std::string& fresh) {
    // The search goes on behind the inserted text, so a replacement that contains the old text is
    // not replaced again. `old` must not be empty, since it would match everywhere.
    for (std::size_t at = 0; (at = text.find(old, at)) != std::string::npos; at += fresh.size()) {
        text.replace(at, old.size(), fresh);
    }
    return text;
}

}

std::vector<std::pair<std::string, std::string>> DataPointingAt(const std::string& origin) {
    namespace fs = std::filesystem;
    const fs::path data = engine::ProgramFolder() / "data";
    const std::string shipped = OriginAt(SampleServer::ShippedPort);
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(data / "scenes")) {
        if (!entry.is_regular_file()) continue;
        const std::string text = engine::ReadFile(entry.path());
        // Scenes that do not name the shipped origin are left out, so the result holds just the
        // files that differ.
        if (text.find(shipped) == text.npos) continue;
        // The path is relative to the data folder and keeps its "scenes/" part, so a folder
        // written from it has the same layout.
        files.emplace_back(fs::relative(entry.path(), data).generic_string(), Replaced(text, shipped, origin));
    }
    return files;
}

void WriteDataPointingAt(const std::string& origin, const std::filesystem::path& folder) {
    for (const auto& [path, text] : DataPointingAt(origin)) {
        std::filesystem::create_directories((folder / path).parent_path());
        engine::ReplaceFile(folder / path, text);
    }
}

SampleServer::SampleServer(int wantedPort, Interceptor interceptor)
    : server(std::make_unique<httplib::Server>()), port(wantedPort) {
    AddRoutes();
    // Runs before the routes. If there is an interceptor and it returns true, its response stands;
    // otherwise the request goes on to the routes.
    server->set_pre_routing_handler([interceptor = std::move(interceptor)](const auto& request, auto& response) {
        using Result = httplib::Server::HandlerResponse;
        return interceptor && interceptor(request, response) ? Result::Handled : Result::Unhandled;
    });
    // An idle connection would hold up the stop for seconds.
    server->set_keep_alive_max_count(1);
    server->set_tcp_nodelay(true);
    // The library's own choice lets two servers share a port.
    server->set_socket_options([](socket_t socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });

    if (wantedPort == FreePort) port = server->bind_to_any_port(Loopback);
    // A free port was bound in the line above, and a negative number means that it failed. A given
    // port is bound here, inside the condition.
    if (wantedPort == FreePort ? port < 0 : !server->bind_to_port(Loopback, port)) {
        throw std::runtime_error("Cannot listen on " + OriginAt(wantedPort));
    }
    // Binding comes before the thread, so that a failure reaches the caller as an exception while
    // there is no thread to join.
    listener = std::thread([this] { server->listen_after_bind(); });
    // A stop before this point would be lost.
    while (!server->is_running()) std::this_thread::yield();
}

SampleServer::~SampleServer() {
    // The stop has to come first, as the join waits for the listening call to return.
    server->stop();
    listener.join();
}

std::string SampleServer::Origin() const {
    return OriginAt(port);
}

void SampleServer::AddRoutes() {
    const std::filesystem::path home = engine::ProgramFolder();
    // The pattern admits two names, so the request cannot choose another file. The origin is asked
    // for at each request, because the port may still be unknown when the routes are added.
    server->Get("/(config|campaigns)", [this, home](const httplib::Request& request, httplib::Response& response) {
        const std::string answer = engine::ReadFile(home / "data/services" / (request.matches.str(1) + ".json"));
        response.set_content(Replaced(answer, OriginAt(ShippedPort), Origin()), "application/json");
    });
    // As for the game, a file in data/ replaces the stock art of the same name.
    for (const char* folder : {"data/services/media", "art/services/media"}) {
        // Both folders share one prefix and are searched in the order they are mounted.
        server->set_mount_point("/media/", home / folder);
    }
    server->set_file_extension_and_mimetype_mapping("avi", "video/x-msvideo");
}

}
