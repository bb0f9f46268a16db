// The engine's two hottest roads, each beside the least that such a road can cost.

#include <functional>

#include "bench/allocations.h"
#include "engine/core/world.h"
#include "foundation/events/typed_channels.h"

namespace {

constexpr int ComponentCount = 10'000;

// The target of both channel benchmarks: the floor calls the setter directly from a lambda, while
// the other reaches it through the method registered here.
class Receiver final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<Receiver>& type) { type.Method("Value", &Receiver::SetValue); }

    void SetValue(float newValue) { value = newValue; }

private:
    float value = 0;
};

void ChannelRaiseFloor(benchmark::State& state) {
    Receiver receiver;
    std::function<void(float)> function = [&receiver](float value) { receiver.SetValue(value); };
    // The compiler must assume that the function's address is known elsewhere, so it cannot
    // replace the call with its result. The clobber in the loop likewise forces the stored value
    // out to memory.
    benchmark::DoNotOptimize(&function);
    for (auto _ : state) {
        function(20);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ChannelRaiseFloor);

/// The whole way: channel, listener, wired call, setter.
void ChannelRaise(benchmark::State& state) {
    // Declared before the world, so that it is destroyed after it.
    Logic::Global::FloatEventChannel channel;
    engine::World world;
    engine::SceneObject& object = engine::CreateObject("Listener");
    auto listener = std::make_unique<Logic::Global::FloatEventListener>();
    listener->eventChannel = channel;
    // Wires the call by hand. The last registered method is the setter, as Describe adds just that
    // one; another added after it would be called instead.
    listener->actions.wiredCalls.push_back(
        {object.AddComponent<Receiver>(), &engine::TypeOf<Receiver>().methods.back()});
    // Handed over only once its channel and call are filled in.
    object.AddComponent(std::move(listener));

    const bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        channel.Raise(20);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(ChannelRaise);

// The least that a frame callback can cost: a virtual call and an addition, without the engine.
struct PlainTicker {
    virtual ~PlainTicker() = default;
    /// Kept from the optimiser, which would otherwise see that there is one class and make no call at all.
    [[gnu::noinline]] virtual void Tick(float dt) { time += dt; }

    float time = 0;
};

class Ticker final : public engine::Component {
    void OnFrame(float dt) override { time += dt; }

    float time = 0;
};

// Overrides nothing, so Frame with this type shows what components cost that have no work in a
// frame.
class Idler final : public engine::Component {};

void FrameFloor(benchmark::State& state) {
    // Each ticker is an allocation of its own, reached through a pointer.
    std::vector<std::unique_ptr<PlainTicker>> tickers(ComponentCount);
    for (auto& ticker : tickers) ticker = std::make_unique<PlainTicker>();
    for (auto _ : state) {
        for (const auto& ticker : tickers) ticker->Tick(0.02f);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FrameFloor);

// All components sit on one object. Three frames run before the counter is made, which keeps the
// first frames out of the measurement.
template <class T>
void Frame(benchmark::State& state) {
    engine::World world;
    engine::SceneObject& object = engine::CreateObject("Crowd");
    for (int i = 0; i < ComponentCount; ++i) object.AddComponent<T>();
    for (int i = 0; i < 3; ++i) world.RunFrame(0.02);

    const bench::AllocationCounter allocations(state);
    for (auto _ : state) world.RunFrame(0.02);
}
BENCHMARK_TEMPLATE(Frame, Ticker);
BENCHMARK_TEMPLATE(Frame, Idler);

}
