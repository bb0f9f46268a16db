// The menu while the campaign service lists a thousand new text campaigns.

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "ads/campaigns/message_popups.h"
#include "bench/allocations.h"
#include "bench/served_game.h"
#include "engine/net/http_transport.h"
#include "tools/sample_service/server/sample_server.h"

namespace {

constexpr int CampaignCount = 1000;

// Builds one JSON object with a key for each campaign. The index goes into key, message and link,
// so no two entries are alike, and the comma comes before every entry but the first.
std::string TextCampaigns() {
    std::string answer = "{";
    for (int i = 0; i < CampaignCount; ++i) {
        answer += fmt::format(R"({}"c{}": {{"message": "پیام {}", "button": "بستن", "urlButton": "برو", )"
                              R"("url": "https://example.com/{}", "isActive": true}})",
                              i ? "," : "", i, i, i);
    }
    return answer + "}";
}

/// Frames of the menu drawn to completion, as "fps", once every campaign has reached it; "popups" are those on the
/// screen.
void MenuWithManyCampaigns(benchmark::State& state) {
    // The handler captures this by reference, so it must be declared before the service in order
    // to outlive it.
    const std::string answer = TextCampaigns();
    const samples::SampleServer service(samples::SampleServer::FreePort,
                                        [&](const httplib::Request&, httplib::Response& response) {
                                            // The path is ignored: every request gets the same
                                            // list.
                                            response.set_content(answer, "application/json");
                                            return true;
                                        });
    bench::ServedGame game(service.Origin(), "Menu", bench::ServedGame::Drawing::Offscreen);
    // The loop below ends at once if the transport is idle, so a frame runs before it is first
    // asked.
    game.Frame();
    while (engine::Use<engine::HttpTransport>().IsBusy()) {
        // Gives the answers real time to arrive, while the frames that take them in run undrawn.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        game.World().RunFrame(bench::ServedGame::FrameSeconds);
    }
    // Ten drawn frames go by before the popups are counted and the timing starts.
    for (int i = 0; i < 10; ++i) game.Frame();

    state.counters["popups"] = static_cast<double>(engine::FindAll<Monetization::TextMessageUIRef>().size());
    // One frame for each iteration: 10 iterations in half a second show as 20.
    state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) game.Frame();
}
BENCHMARK(MenuWithManyCampaigns)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}
