// A step of a world full of cars, beside the same with Bullet's stock ray-cast vehicle, which has no drive train, wheel
// spin or slip. Both drive in wide circles on one box, and both include the step of the bodies.

#include <cmath>
#include <deque>

#include <btBulletDynamicsCommon.h>

#include "app/registration.h"
#include "bench/allocations.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/template.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "vehicles/car/car_controller.h"
#include "vehicles/car/realistic_car_strategy.h"

namespace {

constexpr float Step = 0.02f;
constexpr int WarmUpSteps = 300;
// Centred on the origin, the box reaches 4000 each way. The grid of 1000 cars goes no farther than
// 3100 along x or z, which leaves room for the circles.
constexpr float GroundSize = 8000;

/// On a grid, far enough apart never to meet.
engine::Vector3 StartOf(int car) {
    // Both operations are on integers: car 37 has column 5 and row 1, and so starts at (500, 0,
    // 100).
    return engine::Vector3(car % 32, 0, car / 32) * 100.0f;
}

void ReportTimePerCar(benchmark::State& state) {
    using benchmark::Counter;
    // The rate is cars stepped per second, and inverting it gives the time for one car: a step of
    // 100 cars that takes 1 ms shows as 10 microseconds.
    state.counters["per car"] = Counter(state.range(0), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

void CarStep(benchmark::State& state) {
    using namespace Logic::Vehicle::Car;
    app::RegisterAllTypes();
    engine::World world;
    auto& ground = engine::CreateObject("Ground").AddComponent<engine::BoxCollider>();
    ground.SetSize({GroundSize, 1, GroundSize});
    // The box is 1 thick, so this puts its top at y = 0, the height at which the cars are placed.
    ground.SetCenter({0, -0.5f, 0});

    const auto chassis = engine::Assets().Load<engine::Template>("templates/vehicles/chassis");
    for (int i = 0; i < state.range(0); ++i) {
        engine::SceneObject& car = engine::Instantiate(*chassis, StartOf(i), {});
        auto& strategy = car.AddComponent<RealisticCarStrategy>();
        strategy.SetCarData(engine::Assets().Load<Data::Vehicle::RealisticCarData>("vehicles/car#untuned"));
        car.GetComponent<CarController>()->SetCurrentStrategy(strategy);
        strategy.SetThrottle(0.1f);
        strategy.SetSteer(0.3f);
    }
    // Six seconds of driving, so that the timed steps do not include the start from rest.
    for (int i = 0; i < WarmUpSteps; ++i) world.RunFrame(Step);

    ReportTimePerCar(state);
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) world.RunFrame(Step);
}
BENCHMARK(CarStep)->Arg(10)->Arg(100)->Arg(1000);

// The body points to the shape and the vehicle to the body, so the members must stay declared in
// that order. The world keeps pointers to the body and the vehicle, so a car must not move once it
// is built.
struct StockCar {
    StockCar(btDiscreteDynamicsWorld& world, btVehicleRaycaster& caster, engine::Vector3 start)
        : body(1150, nullptr, &shape, {1800, 2000, 400}), vehicle({}, &body, &caster) {
        // The wheels hang from 0.1 below the centre, at 0.6, and the suspension's rest length and
        // the wheel's radius are 0.3 each, so the tyres just reach the ground at y = 0.
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), {start.x, 0.7, start.z}));
        // Bullet would otherwise let a slow body fall asleep, and a sleeping car would make the
        // step look cheaper.
        body.setActivationState(DISABLE_DEACTIVATION);
        body.setDamping(0.1, 0);
        // Right is x, up is y and forward is z, which the mounts below rely on.
        vehicle.setCoordinateSystem(0, 1, 2);

        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = 30;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = 4;
        for (int i = 0; i < 4; ++i) {
            // Wheels 0 and 1 are in front, and odd ones are on the positive x side: wheel 2 is at
            // (-0.78, -0.1, -1.3).
            const bool isFront = i < 2;
            const btVector3 mount(i % 2 == 0 ? -0.78 : 0.78, -0.1, isFront ? 1.3 : -1.3);
            vehicle.addWheel(mount, {0, -1, 0}, {-1, 0, 0}, 0.3, 0.3, tuning, isFront);
            // Bullet keeps force and steering until they are set again, so once is enough for the
            // whole run.
            vehicle.applyEngineForce(isFront ? 700 : 0, i);
            vehicle.setSteeringValue(isFront ? 0.15 : 0, i);
        }
        world.addRigidBody(&body);
        // As an action, the vehicle is updated within each step of the world.
        world.addAction(&vehicle);
    }

    btBoxShape shape{{0.89, 0.28, 2.1}};
    btRigidBody body;
    btRaycastVehicle vehicle;
};

void CarStepFloor(benchmark::State& state) {
    btBoxShape groundShape({GroundSize / 2, 0.5, GroundSize / 2});
    btRigidBody ground(0, nullptr, &groundShape);
    ground.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), {0, -0.5, 0}));
    // A deque leaves its elements in place as it grows, which the world's pointers need. Declared
    // before the world, the cars are destroyed after it, as its destructor still visits the
    // bodies.
    std::deque<StockCar> cars;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    btDefaultVehicleRaycaster caster(&world);
    world.addRigidBody(&ground);
    for (int i = 0; i < state.range(0); ++i) cars.emplace_back(world, caster, StartOf(i));
    // With 0 sub-steps Bullet makes one step of exactly the time given; otherwise it would advance
    // in fixed steps of 1/60 s.
    for (int i = 0; i < WarmUpSteps; ++i) world.stepSimulation(Step, 0);

    for (auto _ : state) world.stepSimulation(Step, 0);
    ReportTimePerCar(state);
}
BENCHMARK(CarStepFloor)->Arg(10)->Arg(100)->Arg(1000);

}
