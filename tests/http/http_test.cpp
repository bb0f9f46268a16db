/*
 * Drives HTTP tests frame by frame: one loop advances the world until a condition holds, and the
 * waits for transfers and tasks are built on it. Breakdowns pair a faulty answer with the error
 * text it must cause, and the data folder comes back as a map that one comparison can check.
 */
#include "tests/http/http_test.h"

#include <chrono>

#include "engine/net/http_transport.h"

namespace test {

namespace fs = std::filesystem;

std::vector<HttpTest::Breakdown> HttpTest::Breakdowns(const std::string& path) {
    // The text fixes a number below: it has 47 bytes, of which `CutShort` sends 47 / 2 = 23, so 24
    // remain.
    const std::string body = R"({"ads": "broken", "broken": {"isActive": true}})";
    return {
        {{.body = body, .status = 500}, "HTTP status 500"},
        {{.body = body, .status = 302}, "HTTP status 302"},
        {{.body = body, .delivery = Answer::Delivery::CutShort}, "transfer closed with 24 bytes remaining to read"},
        {{.status = 302, .headers = {{"Location", path}}}, "Too many redirects"},
        {{.status = 302, .headers = {{"Location", "file:///etc/passwd"}}}, "Only http and https are supported"},
    };
}

void HttpTest::RunUntil(const std::function<bool()>& condition) {
    constexpr int MostFrames = 60 * 25;
    // The condition is tested before each frame and once more after the 1500th, so one that
    // already holds runs none.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == MostFrames) throw std::runtime_error("What the test waits for does not happen.");
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameSeconds));
        RunFrames();
    }
}

void HttpTest::FinishTransfers() {
    RunUntil([] { return !engine::Use<engine::HttpTransport>().IsBusy(); });
}

std::map<std::string, std::string> HttpTest::DataFiles() const {
    const fs::path folder = Home() / "data";
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = engine::ReadFile(entry.path());
    }
    return files;
}

}
