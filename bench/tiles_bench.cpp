// The menu with its promotional tiles, as the game plays it against a service on loopback that lists far more tiles
// than the menu shows.

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "ads/tiles/remote_ui_ads.h"
#include "app/registration.h"
#include "bench/memory.h"
#include "engine/assets/asset_store.h"
#include "engine/net/http_transport.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "tools/sample_service/server/sample_server.h"

namespace {

constexpr double FrameSeconds = 1.0 / 60;

/// A configuration whose key "ads" lists that many pictures, and no campaigns.
class Service {
public:
    explicit Service(int links)
        : picture(engine::ReadFile(engine::ProgramFolder() / "art/services/media/tea_house.png")),
          server(samples::SampleServer::FreePort,
                 [this, links](const httplib::Request& request, httplib::Response& response) {
                     return Answer(links, request, response);
                 }) {}

    std::string Origin() const { return server.Origin(); }

private:
    bool Answer(int links, const httplib::Request& request, httplib::Response& response) const {
        if (request.path == "/config") {
            std::string list;
            for (int i = 0; i < links; ++i) {
                list += fmt::format(R"({}{{"title": "{}", "dataURL": "{}/media/{}.png"}})", i == 0 ? "" : ",", i,
                                    server.Origin(), i);
            }
            response.set_content(R"({"ads": {"customer": "Bench", "links": [)" + list + "]}}", "application/json");
        } else if (request.path == "/campaigns") {
            response.set_content("{}", "application/json");
        } else {
            response.set_content(picture, "image/png");
        }
        return true;
    }

    std::string picture;
    samples::SampleServer server;
};

class Game {
public:
    explicit Game(const std::string& services) {
        app::RegisterAllTypes();
        samples::WriteDataPointingAt(services, servicesData.Path());
        engine::Assets().AddFolder(servicesData.Path());
        engine::Use<engine::Storage>().Open(home.Path());
        engine::Assets().LoadSceneAsync(app::FirstScene);
        RunUntil([] { return HasTiles(); });
    }

    void Load(const std::string& scene) {
        while (engine::Assets().IsLoading() || world.HoldsScenes()) RunFrame();
        engine::Assets().LoadSceneAsync(scene);
        RunFrame();
    }

    static bool HasTiles() {
        const auto tiles = engine::FindFirst<Tolmark::Tools::RemoteUIAds>();
        return tiles && !tiles->IsLoading() && !tiles->LoadedAds().empty();
    }

    void RunFrame() { world.RunFrame(FrameSeconds); }

    /// Frames keep to real time while a transfer is under way, as the game's do.
    void RunUntil(const std::function<bool()>& condition) {
        while (!condition()) {
            const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(FrameSeconds);
            RunFrame();
            if (engine::Use<engine::HttpTransport>().IsBusy()) std::this_thread::sleep_until(frameEnd);
        }
    }

private:
    engine::TemporaryFolder home;  ///< Before the world, which saves the preferences as it goes.
    engine::TemporaryFolder servicesData;
    engine::World world;
};

/// From the city back to the menu, until its tiles are up; "peakMiB" is the most memory that the process held then.
void MenuReturnWithManyTiles(benchmark::State& state) {
    const Service service(static_cast<int>(state.range(0)));
    Game game(service.Origin());
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.Load("City");
        game.RunFrame();
        bench::ResetPeakResident();
        state.ResumeTiming();
        game.Load("Menu");
        game.RunUntil([] { return Game::HasTiles(); });
        peak = std::max(peak, bench::PeakResidentMiB());
    }
    state.counters["peakMiB"] = static_cast<double>(peak);
}
BENCHMARK(MenuReturnWithManyTiles)->Arg(2000)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}
