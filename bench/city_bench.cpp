// The shipped city as a whole, with its traffic and its HUD.

#include <ctime>

#include <benchmark/benchmark.h>

#include "app/registration.h"
#include "bench/allocations.h"
#include "engine/assets/asset_store.h"
#include "engine/canvas/controls/button.h"
#include "engine/input/input_devices.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "world/quality/quality_settings_manager.h"
#include "world/spawning/object_spawner.h"

namespace {

constexpr int FramesPerSecond = 60;

class City {
public:
    City(int tier, bool hasCharacters) {
        app::RegisterAllTypes();
        engine::Preferences().SetInt(Logic::Quality::QualitySettingsManager::QUALITY_LEVEL_KEY, tier);
        engine::Assets().LoadSceneAsync("City");
        RunFrame();
        for (const auto& spawner : engine::FindAll<Logic::ObjectSpawning::ObjectSpawner>()) {
            spawner->SetEnabled(hasCharacters);
        }
        RunSeconds(25);
    }

    void RunFrame() { world.RunFrame(1.0 / FramesPerSecond); }

    void RunSeconds(int seconds) {
        for (int frame = 0; frame < seconds * FramesPerSecond; ++frame) RunFrame();
    }

    void Hold(const std::string& key) {
        engine::Devices().FeedButton(engine::Devices().GetControl("<Keyboard>/" + key), true);
        RunSeconds(1);
    }

    void GetIntoTheCar() {
        const auto door = engine::FindTagged("Door");
        engine::FindTagged("Player")->GetTransform().SetPosition(door->GetTransform().Position());
        RunSeconds(1);
        Hold("x");
    }

private:
    engine::World world;
};

/// Milliseconds of processor time that the process has used, on all its threads.
double ProcessMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Runs whole frames, each drawn to completion, and reports them as "fps". The software renderer's threads share the
/// cores with the game's, so "allThreadsMs", the processor time of a frame on all of them, is steadier than the rate
/// on a machine that others use too.
void PlayAndDraw(benchmark::State& state, City& city) {
    const engine::Window window("Benchmark", engine::ScreenSize(), engine::WindowKind::Offscreen);
    engine::Renderer renderer;
    const auto frame = [&] {
        city.RunFrame();
        renderer.Draw();
        engine::Renderer::Finish();
    };
    // Long enough for what stands still to go into the near shadow map's copy.
    for (int i = 0; i < 60; ++i) frame();

    state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
    benchmark::Counter& allThreads =
        state.counters["allThreadsMs"];  // Made here, where what it allocates is not counted.
    const bench::AllocationCounter allocations(state);
    const double start = ProcessMilliseconds();
    for (auto _ : state) frame();
    allThreads = (ProcessMilliseconds() - start) / static_cast<double>(state.iterations());
}

/// The view from the start, at the tier given.
void CityStanding(benchmark::State& state) {
    City city(static_cast<int>(state.range(0)), false);
    PlayAndDraw(state, city);
}
BENCHMARK(CityStanding)->DenseRange(0, 2)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

void CityWalking(benchmark::State& state) {
    City city(0, false);
    city.Hold("w");
    PlayAndDraw(state, city);
}
BENCHMARK(CityWalking)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

void CityDriving(benchmark::State& state) {
    City city(0, false);
    city.GetIntoTheCar();
    city.Hold("w");
    PlayAndDraw(state, city);
}
BENCHMARK(CityDriving)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

/// One press of the car's button and one of the helicopter's, without drawing. Range 0 stands the player where it
/// starts, with room ahead for both; range 1 south of the gate, where the helicopter's place lies in a pier and the
/// search for room goes on round the player; range 2 on the top of a wind tower, facing south, where no walk leads
/// anywhere and the places are tried again on the roof and the street below.
void CityCalling(benchmark::State& state) {
    City city(0, false);
    const engine::Vector3 stands[] = {{0, 0, -12}, {0, 0, 40}, {-160, 15.27f, -120}};
    const float headings[] = {0, 0, 180};
    engine::FindTagged("Player")->GetTransform().SetPositionAndRotation(
        stands[state.range(0)], engine::FromEuler({0, headings[state.range(0)], 0}));
    city.RunSeconds(1);
    engine::Ref<engine::SceneObject> tools;
    engine::World::Current().Visit(engine::Search::IncludeInactive, [&](engine::SceneObject& object) {
        if (!object.Parent() && object.Name() == "Hud") tools = object.FindChild("Tools");
        return !tools;
    });
    engine::Button& car = *tools->FindChild("Car")->GetComponent<engine::Button>();
    engine::Button& helicopter = *tools->FindChild("Helicopter")->GetComponent<engine::Button>();
    for (auto _ : state) {
        car.onClick.Invoke();
        helicopter.onClick.Invoke();
    }
}
BENCHMARK(CityCalling)->DenseRange(0, 2)->Iterations(200)->Unit(benchmark::kMicrosecond);

/// Without drawing; "realTimes" is game seconds for each real one. Tier 0 steps by 0.02 s, tier 1 by 0.01 s.
void CitySimulation(benchmark::State& state) {
    City city(static_cast<int>(state.range(0)), state.range(1) != 0);
    state.counters["realTimes"] = {1, benchmark::Counter::kIsIterationInvariantRate};
    for (auto _ : state) city.RunSeconds(1);
}
BENCHMARK(CitySimulation)
    ->ArgNames({"tier", "characters"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(60)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}
