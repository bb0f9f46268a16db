/*
 * Answers HTTP requests over loopback the way a test prescribes, including answers that break off,
 * stall or never end. Tests call from their own thread while handlers run on the server's: the
 * mutex guards the answers and requests, and an atomic flag frees stalled bodies. A handler
 * records the request, copies the prescribed answer and may leave the body to a content provider,
 * which runs after the handler has returned. The silent server needs no more than a listening
 * socket.
 */
#include "tests/http/test_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

TestServer::TestServer() {
    // Emplaced in the body, when the members that the bound handler uses exist.
    server.emplace(samples::SampleServer::FreePort, std::bind_front(&TestServer::Intercept, this));
    origin = server->Origin();
}

std::string TestServer::Serve(const std::string& path, Answer answer) {
    const std::scoped_lock lock(mutex);
    answers[path] = std::move(answer);
    return Url(path);
}

std::vector<Headers> TestServer::Requests(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return requests[path];
}

void TestServer::Stop() {
    // Ends the waits of stalled answers before the server goes, and for good: an answer stalled
    // later is sent without a pause.
    Release();
    server.reset();
}

bool TestServer::Intercept(const httplib::Request& request, httplib::Response& response) {
    Answer answer;
    {
        // Held only to record and copy: a delay under the lock would hold up other requests and
        // `Serve`.
        const std::scoped_lock lock(mutex);
        requests[request.path].emplace_back(request.headers.begin(), request.headers.end());
        // The request is recorded by now, so those left to the sample service count too.
        if (!answers.contains(request.path)) return false;
        answer = answers.at(request.path);
    }
    std::this_thread::sleep_for(answer.delay);
    response.status = answer.status;
    response.headers.insert(answer.headers.begin(), answer.headers.end());
    switch (answer.delivery) {
        case Answer::Delivery::Whole: response.body = answer.body; break;
        case Answer::Delivery::Repeated:
        case Answer::Delivery::Endless: Repeat(answer, response); break;
        case Answer::Delivery::CutShort:
        case Answer::Delivery::Stalled: SendInHalves(answer, response); break;
    }
    return true;
}

void TestServer::SendInHalves(const Answer& answer, httplib::Response& response) {
    const auto sendInHalves = [this, answer](std::size_t, std::size_t length, httplib::DataSink& sink) {
        const std::size_t half = length / 2;
        sink.write(answer.body.data(), half);
        // The whole length was announced, so ending here is what the client sees as a cut.
        if (answer.delivery == Answer::Delivery::CutShort) return false;
        // A client that has gone no longer holds one of the server's few threads.
        while (!isReleased) {
            if (!sink.is_writable()) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return sink.write(answer.body.data() + half, length - half);
    };
    response.set_content_provider(answer.body.size(), "application/octet-stream", sendInHalves);
}

void TestServer::Repeat(const Answer& answer, httplib::Response& response) {
    const auto body = std::make_shared<std::string>(answer.body);
    if (answer.delivery == Answer::Delivery::Endless) {
        const auto sendForever = [body](std::size_t, httplib::DataSink& sink) {
            return sink.write(body->data(), body->size());
        };
        return response.set_chunked_content_provider("application/octet-stream", sendForever);
    }
    const auto sendRepeated = [body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
        // With a body of 4 bytes, offset 10 starts at byte 2 and sends at most 2; the next call
        // goes on at offset 12. The body must not be empty.
        const std::size_t start = offset % body->size();
        return sink.write(body->data() + start, std::min(length, body->size() - start));
    };
    response.set_content_provider(answer.length, "application/octet-stream", sendRepeated);
}

SilentServer::SilentServer() : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Port 0 lets the kernel choose; `getsockname` then writes the port into `address`, so it must
    // come after `bind`.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (socket < 0 || bind(socket, generic, size) != 0 || listen(socket, SOMAXCONN) != 0 ||
        getsockname(socket, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    origin = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
}

SilentServer::~SilentServer() {
    close(socket);
}

}
