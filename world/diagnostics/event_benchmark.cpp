/*
 * Times how long a channel and a wired scene event take to raise the same value many times, and
 * logs both. Enabling adds an empty listener and runs the two loops one after the other; disabling
 * removes the listener.
 */
#include "world/diagnostics/event_benchmark.h"

#include <chrono>

#include "engine/core/type_builder.h"

namespace {

constexpr float RaisedValue = 20;

template <class Raise>
long long MillisecondsFor(int iterations, Raise raise) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < iterations; ++i) raise();
    // Whole milliseconds, rounded down: 1.9 ms gives 1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

}

void EventBenchmark::Describe(engine::TypeBuilder<EventBenchmark>& type) {
    type.Field("eventChannel", &EventBenchmark::eventChannel)
        .Field("sceneEvent", &EventBenchmark::sceneEvent)
        .Field("iterations", &EventBenchmark::iterations);
}

void EventBenchmark::OnEnable() {
    if (!eventChannel) return engine::LogError("Please assign an EventChannel in the inspector!");
    // Taken once, so that the timed loop does not go through the Ref on every raise.
    const EChannel& channel = *eventChannel;
    eventChannel->OnEventRaised.Add({this, &EventBenchmark::Ignore});
    engine::LogInfo("Starting benchmark...");

    const auto channelTime = MillisecondsFor(iterations, [&] { channel.RaiseEvent(RaisedValue); });
    const auto eventTime = MillisecondsFor(iterations, [&] { sceneEvent.Invoke(RaisedValue); });
    engine::LogInfo("Event channel: {}ms", channelTime);
    engine::LogInfo("Scene event: {}ms", eventTime);
}

void EventBenchmark::OnDisable() {
    if (eventChannel) eventChannel->OnEventRaised.Remove({this, &EventBenchmark::Ignore});
}
