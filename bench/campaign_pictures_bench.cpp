// The menu while the campaign service lists thousands of picture campaigns, as the game plays it against a service on
// loopback.

#include <atomic>
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "ads/campaigns/message_popups.h"
#include "bench/served_game.h"
#include "engine/assets/asset_store.h"
#include "engine/core/world.h"
#include "engine/net/http_transport.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "tools/sample_service/server/sample_server.h"

namespace {

constexpr double FrameSeconds = bench::ServedGame::FrameSeconds;

/// Lists `listed` picture campaigns, each with a picture of its own, and no tiles.
class Service {
public:
    Service()
        : picture(engine::ReadFile(engine::ProgramFolder() / "art/services/media/garage.png")),
          server(samples::SampleServer::FreePort, [this](const httplib::Request& request, httplib::Response& response) {
              return Answer(request, response);
          }) {}

    std::string Origin() const { return server.Origin(); }

    std::atomic<int> listed = 0;

private:
    bool Answer(const httplib::Request& request, httplib::Response& response) const {
        if (request.path == "/campaigns") {
            std::string list;
            for (int i = 0; i < listed; ++i) {
                list += fmt::format(R"({}"p{}": {{"message": "{}", "mediaUrl": "{}/media/{}.png", "isActive": true}})",
                                    i == 0 ? "" : ",", i, i, server.Origin(), i);
            }
            response.set_content("{" + list + "}", "application/json");
        } else if (request.path == "/config") {
            response.set_content("{}", "application/json");
        } else {
            response.set_content(picture, "image/png");
        }
        return true;
    }

    std::string picture;
    samples::SampleServer server;
};

/// Visits the menu until its picture popup has come, and yields the longest frame, in seconds.
double Visit(engine::World& world) {
    while (engine::Assets().IsLoading() || world.HoldsScenes()) world.RunFrame(FrameSeconds);
    engine::Assets().LoadSceneAsync("Menu");
    double longest = 0;
    while (engine::Use<engine::HttpTransport>().IsBusy() || !engine::FindFirst<Monetization::NativeMessageUIRef>()) {
        const auto start = std::chrono::steady_clock::now();
        world.RunFrame(FrameSeconds);
        const auto end = std::chrono::steady_clock::now();
        longest = std::max(longest, std::chrono::duration<double>(end - start).count());
        std::this_thread::sleep_until(start + std::chrono::duration<double>(FrameSeconds));
    }
    return longest;
}

/// A visit while the service lists that many picture campaigns, half of them cached at the visit before; the time is
/// the visit's, and "longestFrameMs" its longest frame.
void MenuWithManyPictureCampaigns(benchmark::State& state) {
    Service service;
    bench::ServedGame game(service.Origin(), "");
    engine::World& world = game.World();

    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(engine::PersistentDataFolder());
        service.listed = static_cast<int>(state.range(0) / 2);
        Visit(world);
        engine::Assets().LoadSceneAsync("City");
        world.RunFrame(FrameSeconds);
        service.listed = static_cast<int>(state.range(0));
        state.ResumeTiming();
        longest = std::max(longest, Visit(world));
    }
    state.counters["longestFrameMs"] = longest * 1000;
}
BENCHMARK(MenuWithManyPictureCampaigns)->Arg(2000)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}
