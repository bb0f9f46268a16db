/*
 * Times the renderer by itself. The scene is loaded and run for a second of game time first, and
 * no world frame runs between the timed draws, so each one draws the same state.
 */
#include <benchmark/benchmark.h>

#include "app/registration.h"
#include "bench/allocations.h"
#include "engine/assets/asset_store.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"

namespace {

/// Only the drawing of "City" as the player first sees it, to completion, at the quality level given.
void DrawCity(benchmark::State& state) {
    app::RegisterAllTypes();
    engine::World world;
    const auto load = engine::Assets().LoadSceneAsync("City");
    for (int frame = 0; frame < 60; ++frame) world.RunFrame(1.0 / 60);
    // Asked only after the frames above, which give the load time to finish. A failure ends the
    // benchmark with its message instead of timing an empty world.
    if (!load.Result()) return state.SkipWithError(load.Failure().c_str());
    engine::SetQualityLevel(static_cast<int>(state.range(0)));

    const engine::Window window("Benchmark", engine::ScreenSize(), engine::WindowKind::Offscreen);
    engine::Renderer renderer;
    const auto draw = [&] {
        renderer.Draw();
        engine::Renderer::Finish();
    };
    // What the renderer sets up at its first draw stays out of the timing and the allocation
    // count.
    draw();

    const bench::AllocationCounter allocations(state);
    for (auto _ : state) draw();
}
BENCHMARK(DrawCity)->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);

}
