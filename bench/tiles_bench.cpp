// The menu with its promotional tiles, as the game plays it against a service on loopback that lists far more tiles
// than the menu shows.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "ads/tiles/remote_ui_ads.h"
#include "app/registration.h"
#include "bench/memory.h"
#include "bench/served_game.h"
#include "engine/storage/files.h"
#include "tools/sample_service/server/sample_server.h"

namespace {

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

bool HasTiles() {
    const auto tiles = engine::FindFirst<Tolmark::Tools::RemoteUIAds>();
    return tiles && !tiles->IsLoading() && !tiles->LoadedAds().empty();
}

/// From the city back to the menu, until its tiles are up; "peakMiB" is the most memory that the process held then.
void MenuReturnWithManyTiles(benchmark::State& state) {
    const Service service(static_cast<int>(state.range(0)));
    bench::ServedGame game(service.Origin(), app::FirstScene);
    game.RunUntil(HasTiles);
    long peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game.Load("City");
        game.Frame();
        bench::ResetPeakResident();
        state.ResumeTiming();
        game.Load("Menu");
        game.RunUntil(HasTiles);
        peak = std::max(peak, bench::PeakResidentMiB());
    }
    state.counters["peakMiB"] = static_cast<double>(peak);
}
BENCHMARK(MenuReturnWithManyTiles)->Arg(2000)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}
