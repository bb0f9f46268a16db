/*
 * Steps the game for measurements by a fixed 1/60 s a frame, whatever time the frame really took.
 * The constructor sets up types, data and storage, and a renderer only for offscreen drawing. Load
 * and RunUntil then advance everything through Frame, which skips drawing when there is no
 * renderer.
 */
#include "bench/served_game.h"

#include <chrono>
#include <thread>

#include "app/registration.h"
#include "engine/assets/asset_store.h"
#include "engine/net/http_transport.h"
#include "engine/platform/screen.h"
#include "engine/storage/storage.h"
#include "tools/sample_service/server/sample_server.h"

namespace bench {

ServedGame::ServedGame(const std::string& services, const std::string& scene, Drawing drawing) {
    app::RegisterAllTypes();
    samples::WriteDataPointingAt(services, servicesData.Path());
    engine::Assets().AddFolder(servicesData.Path());
    engine::Use<engine::Storage>().Open(home.Path());
    if (drawing == Drawing::Offscreen) {
        window.emplace("Benchmark", engine::ScreenSize(), engine::WindowKind::Offscreen);
        renderer.emplace();
    }
    // Comes last, once the types, the data folder, the storage and any renderer are in place.
    if (!scene.empty()) engine::Assets().LoadSceneAsync(scene);
}

void ServedGame::Load(const std::string& scene) {
    while (engine::Assets().IsLoading() || world.HoldsScenes()) Frame();
    engine::Assets().LoadSceneAsync(scene);
    Frame();
}

void ServedGame::Frame() {
    world.RunFrame(FrameSeconds);
    if (!renderer) return;
    renderer->Draw();
    engine::Renderer::Finish();
}

void ServedGame::RunUntil(const std::function<bool()>& condition) {
    while (!condition()) {
        // Taken before the frame, so its work counts towards the 1/60 s: a 5 ms frame sleeps about
        // 11.7 ms, and one over 16.7 ms not at all.
        const auto frameEnd = std::chrono::steady_clock::now() + std::chrono::duration<double>(FrameSeconds);
        Frame();
        if (engine::Use<engine::HttpTransport>().IsBusy()) std::this_thread::sleep_until(frameEnd);
    }
}

}
