// The menu, drawn, with five picture tiles and a campaign picture that are far larger than the screen, served on
// loopback: the memory that the whole game holds at its peak, and how long each return from the city takes until they
// are all on the screen.

#include <cerrno>
#include <chrono>
#include <system_error>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ads/campaigns/message_popups.h"
#include "ads/tiles/remote_ui_ads.h"
#include "app/registration.h"
#include "bench/memory.h"
#include "bench/served_game.h"
#include "engine/net/http_transfer.h"
#include "engine/platform/bitmap.h"
#include "engine/storage/files.h"
#include "tools/sample_service/server/sample_server.h"

namespace {

constexpr int TileCount = 5;
constexpr int Returns = 3;

/// An opaque square of four coloured quarters with a faint grain, which compresses about as a photograph does.
std::string Picture(int side) {
    engine::Bitmap bitmap{{side, side}, std::vector<std::uint8_t>(4L * side * side)};
    std::uint32_t grain = 1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            grain = grain * 1664525 + 1013904223;
            const int noise = static_cast<int>(grain >> 28);
            std::uint8_t* pixel = &bitmap.pixels[4L * (static_cast<long>(y) * side + x)];
            const bool right = x >= side / 2;
            const bool low = y >= side / 2;
            pixel[0] = static_cast<std::uint8_t>((right ? 220 : 30) + noise);
            pixel[1] = static_cast<std::uint8_t>((low ? 200 : 40) + noise);
            pixel[2] = static_cast<std::uint8_t>(x * 200 / side + noise);
            pixel[3] = 255;
        }
    }
    const engine::TemporaryFolder folder;
    engine::SavePng(bitmap, folder.Path() / "picture.png");
    return engine::ReadFile(folder.Path() / "picture.png");
}

/// A configuration whose key "ads" lists the tiles, and one picture campaign; every picture is the same. It serves from
/// a process of its own, so that neither the pictures nor their answers count in the game's memory.
class Service {
public:
    explicit Service(int side) {
        int origin[2];
        int stop[2];
        if (pipe(origin) != 0 || pipe(stop) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
        child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child == 0) {
            close(stop[1]);
            Serve(side, origin[1], stop[0]);
        }
        close(origin[1]);
        close(stop[0]);
        stopWriter = stop[1];
        char text[64] = {};
        const ssize_t length = read(origin[0], text, sizeof text - 1);
        close(origin[0]);
        if (length <= 0) throw std::runtime_error("The service did not start.");
        address.assign(text, length);
    }
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    ~Service() {
        close(stopWriter);
        waitpid(child, nullptr, 0);
    }

    std::string Origin() const { return address; }

private:
    /// In the child: answers until the parent closes `stop` or ends.
    [[noreturn]] static void Serve(int side, int origin, int stop) {
        const std::string picture = Picture(side);
        const samples::SampleServer server(samples::SampleServer::FreePort,
                                           [&](const httplib::Request& request, httplib::Response& response) {
                                               return Answer(server.Origin(), picture, request, response);
                                           });
        const std::string text = server.Origin();
        if (write(origin, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(1);
        close(origin);
        char ignored = 0;
        while (read(stop, &ignored, 1) > 0) {
        }
        _exit(0);
    }

    static bool Answer(const std::string& origin, const std::string& picture, const httplib::Request& request,
                       httplib::Response& response) {
        if (request.path == "/config") {
            std::string links;
            for (int i = 0; i < TileCount; ++i) {
                links += fmt::format(R"({}{{"title": "{}", "dataURL": "{}/media/{}.png"}})", i == 0 ? "" : ",", i,
                                     origin, i);
            }
            response.set_content(R"({"ads": {"customer": "Bench", "links": [)" + links + "]}}", "application/json");
        } else if (request.path == "/campaigns") {
            response.set_content(fmt::format(R"({{"big": {{"message": "Big", "mediaUrl": "{}/media/campaign.png",
                                                "clickUrl": "https://example.com/big", "isActive": true}}}})",
                                             origin),
                                 "application/json");
        } else {
            response.set_content(picture, "image/png");
        }
        return true;
    }

    pid_t child = -1;
    int stopWriter = -1;
    std::string address;
};

bool ShowsEveryPicture() {
    const auto tiles = engine::FindFirst<Tolmark::Tools::RemoteUIAds>();
    const auto popup = engine::FindFirst<Monetization::NativeMessageUIRef>();
    return tiles && !tiles->IsLoading() && tiles->LoadedAds().size() == TileCount && popup && popup->icon->Enabled();
}

/// The last frame shows every picture.
void RunUntilShown(bench::ServedGame& game) {
    game.RunUntil(ShowsEveryPicture);
    game.Frame();
}

/// Each iteration is a return from the city to the menu, timed until every picture is drawn, also as "returnNMs";
/// "peakMiB" is the most memory that the game held from its start, through the first visit and every return. Run it
/// alone, since the peak of a benchmark before it stays.
void MenuReturnWithBigPictures(benchmark::State& state) {
    const Service service(static_cast<int>(state.range(0)));
    bench::ResetPeakResident();
    bench::ServedGame game(service.Origin(), app::FirstScene, bench::ServedGame::Drawing::Offscreen);
    RunUntilShown(game);
    int visit = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.Load("City");
        for (int i = 0; i < 3; ++i) game.Frame();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        game.Load("Menu");
        RunUntilShown(game);
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        state.counters[fmt::format("return{}Ms", ++visit)] = taken.count();
    }
    state.counters["peakMiB"] = static_cast<double>(bench::PeakResidentMiB());
}
BENCHMARK(MenuReturnWithBigPictures)
    ->ArgName("side")
    ->Arg(4096)
    ->Arg(256)
    ->Iterations(Returns)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

/// One picture of 4096 x 4096 read from its file, at full size and shrunk to the longer side of a screen.
void ReadBigPicture(benchmark::State& state) {
    const engine::TemporaryFolder folder;
    engine::ReplaceFile(folder.Path() / "big.png", Picture(engine::MaxTextureSide));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ReadImage(folder.Path() / "big.png", static_cast<int>(state.range(0))));
    }
}
BENCHMARK(ReadBigPicture)->ArgName("longest")->Arg(engine::MaxTextureSide)->Arg(1280)->Unit(benchmark::kMillisecond);

/// The header of a file as long as a download may be, a JPEG's start and then fill bytes, which the walk over its
/// markers reads one by one before it finds no frame.
void ReadFilledJpeg(benchmark::State& state) {
    const engine::TemporaryFolder folder;
    engine::ReplaceFile(folder.Path() / "filled.jpg", "\xff\xd8" + std::string(engine::LongestDownload - 2, '\xff'));
    for (auto _ : state) benchmark::DoNotOptimize(engine::ReadImage(folder.Path() / "filled.jpg"));
}
BENCHMARK(ReadFilledJpeg)->Unit(benchmark::kMillisecond);

}
