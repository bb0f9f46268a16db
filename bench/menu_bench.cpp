// The menu while the campaign service lists a thousand new text campaigns.

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <httplib.h>

#include "ads/campaigns/message_popups.h"
#include "app/registration.h"
#include "bench/allocations.h"
#include "engine/assets/asset_store.h"
#include "engine/core/world.h"
#include "engine/net/http_transport.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/storage.h"
#include "tools/sample_service/server/sample_server.h"

namespace {

constexpr int CampaignCount = 1000;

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
    app::RegisterAllTypes();
    const std::string answer = TextCampaigns();
    const samples::SampleServer service(samples::SampleServer::FreePort,
                                        [&](const httplib::Request&, httplib::Response& response) {
                                            response.set_content(answer, "application/json");
                                            return true;
                                        });
    const engine::TemporaryFolder home;
    const engine::TemporaryFolder scenes;
    engine::World world;
    samples::WriteDataPointingAt(service.Origin(), scenes.Path());
    engine::Assets().AddFolder(scenes.Path());
    engine::Use<engine::Storage>().Open(home.Path());
    engine::Assets().LoadSceneAsync("Menu");

    const engine::Window window("Benchmark", engine::ScreenSize(), engine::WindowKind::Offscreen);
    engine::Renderer renderer;
    const auto frame = [&] {
        world.RunFrame(1.0 / 60);
        renderer.Draw();
        engine::Renderer::Finish();
    };
    frame();
    while (engine::Use<engine::HttpTransport>().IsBusy()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        world.RunFrame(1.0 / 60);
    }
    for (int i = 0; i < 10; ++i) frame();

    state.counters["popups"] = static_cast<double>(engine::FindAll<Monetization::TextMessageUIRef>().size());
    state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) frame();
}
BENCHMARK(MenuWithManyCampaigns)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}
