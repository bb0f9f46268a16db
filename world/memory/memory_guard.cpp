/*
 * Turns the world's low-memory signal into a call to each registered listener followed by an
 * unload of unused assets, and disposes of the input system on quit. The listeners, the surviving
 * instance and the time of the last flush share one State, so listeners register through static
 * calls without a guard at hand. The signals are connected only while the guard is enabled.
 */
#include "world/memory/memory_guard.h"

#include <limits>

#include "control/input/input_manager.h"
#include "engine/assets/asset_store.h"
#include "engine/core/world.h"

namespace Logic::Global {
namespace {

struct State {
    engine::Ref<MemoryGuard> instance;
    std::vector<engine::Callback<>> lowMemoryListeners;
    // Minus infinity lets the first signal pass the interval test, however early it comes.
    float lastFlushTime = -std::numeric_limits<float>::infinity();
};

}

void MemoryGuard::RegisterLowMemoryListener(const engine::Callback<>& callback) {
    auto& listeners = engine::Use<State>().lowMemoryListeners;
    if (callback && std::ranges::count(listeners, callback) == 0) listeners.push_back(callback);
}

void MemoryGuard::UnregisterLowMemoryListener(const engine::Callback<>& callback) {
    std::erase(engine::Use<State>().lowMemoryListeners, callback);
}

void MemoryGuard::OnCreate() {
    auto& instance = engine::Use<State>().instance;
    // A later guard destroys its whole owner and leaves the first one in place.
    if (instance && instance != this) return engine::Destroy(Owner());
    instance = this;
    engine::KeepAcrossScenes(Owner());
}

void MemoryGuard::OnEnable() {
    engine::World::Current().lowMemory.Add({this, &MemoryGuard::HandleLowMemory});
    engine::World::Current().quitting.Add({this, &MemoryGuard::HandleQuitting});
}

void MemoryGuard::OnDisable() {
    engine::World::Current().lowMemory.Remove({this, &MemoryGuard::HandleLowMemory});
    engine::World::Current().quitting.Remove({this, &MemoryGuard::HandleQuitting});
}

void MemoryGuard::OnDestroy() {
    auto& state = engine::Use<State>();
    // A duplicate that goes away must not clear the instance and the listeners of the surviving
    // guard.
    if (state.instance != this) return;
    state.instance = nullptr;
    state.lowMemoryListeners.clear();
}

void MemoryGuard::HandleLowMemory() {
    constexpr float RoundingSlack = 1e-4f;  // So that 300 frames of 1/60 s do count as 5 s.
    float& lastFlushTime = engine::Use<State>().lastFlushTime;
    const auto now = static_cast<float>(engine::Time().UnscaledNow());
    // After a flush at 100 s, a signal at 104 s gives 4.0001, which is below 5, and is dropped;
    // one at 105 s passes.
    if (now - lastFlushTime + RoundingSlack < LowMemoryFlushIntervalSeconds) return;
    lastFlushTime = now;
    engine::LogInfo("MemoryGuard: low-memory signal received, flushing caches.");
    Flush();
}

void MemoryGuard::HandleQuitting() {
    Input::InputManager::DisposeInputSystem();
    engine::Assets().UnloadUnused();
}

// A listener that throws is logged and stops neither the others nor the unload. The unload comes
// last so that it can take what the listeners have just let go of.
void MemoryGuard::Flush() {
    // By index and by copy: a listener may register another, which is then called in this flush too.
    const auto& listeners = engine::Use<State>().lowMemoryListeners;
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        try {
            const engine::Callback<> listener = listeners[i];
            listener();
        } catch (...) {
            engine::LogError("MemoryGuard listener threw: {}", engine::FailureText(std::current_exception()));
        }
    }
    engine::Assets().UnloadUnused();
}

}
