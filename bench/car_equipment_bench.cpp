// The player's car with all that it carries: a frame of driving, which must allocate nothing, and a crash.

#include "app/registration.h"
#include "bench/allocations.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/template.h"
#include "engine/core/world.h"
#include "vehicles/car/realistic_car_strategy.h"
#include "vehicles/damage/advanced_vehicle_damage.h"
#include "vehicles/lights/sedan_car_lights.h"

namespace {

using namespace Logic::Vehicle;

constexpr double FrameSeconds = 1.0 / 60;

struct DrivenCar {
    DrivenCar() {
        app::RegisterAllTypes();
        auto& ground = engine::CreateObject("Ground").AddComponent<engine::BoxCollider>();
        ground.SetSize({8000, 1, 8000});
        ground.SetCenter({0, -0.5f, 0});
        engine::Instantiate(*engine::Assets().Load<engine::Template>("templates/vehicles/car"))
            .FindChild("Controls")
            ->SetActive(true);
        world.RunFrame(FrameSeconds);
    }

    engine::World world;
};

/// In circles, with the hazard lights blinking. With the argument 1 the handbrake is on, and the tyres smoke.
void EquippedCarFrame(benchmark::State& state) {
    DrivenCar car;
    auto& strategy = *engine::FindFirst<Car::RealisticCarStrategy>();
    strategy.SetThrottle(1);
    strategy.SetSteer(1);
    strategy.SetHandBrake(state.range(0) == 1);
    engine::FindFirst<Car::SedanCarLights>()->ToggleWarning();
    for (int i = 0; i < 1200; ++i) car.world.RunFrame(FrameSeconds);

    const bench::AllocationCounter allocations(state);
    for (auto _ : state) car.world.RunFrame(FrameSeconds);
}
BENCHMARK(EquippedCarFrame)->Arg(0)->Arg(1);

/// A hit on a front corner at 60 km/h.
void CarCrash(benchmark::State& state) {
    const DrivenCar car;
    auto& damage = *engine::FindFirst<Damage::AdvancedVehicleDamage>();
    const engine::ContactPoint contact{{0.89f, 0.34f, 2.1f}, -engine::WorldForward};
    for (auto _ : state) {
        damage.OnContactEnter({.relativeVelocity = {0, 0, -16.7f}, .contacts = {&contact, 1}});
        state.PauseTiming();
        damage.ResetMeshes();
        state.ResumeTiming();
    }
}
BENCHMARK(CarCrash)->UseRealTime();

}
