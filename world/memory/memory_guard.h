#pragma once

#include "engine/core/callback.h"
#include "engine/core/component.h"

namespace Logic::Global {

/// Answers the low-memory and quit signals. The first one lives through every scene load.
class MemoryGuard final : public engine::Component {
public:
    /// Signals that come sooner than this after a flush are dropped. In unscaled time.
    static constexpr float LowMemoryFlushIntervalSeconds = 5;

    /// Null, and a callback that is registered already, are ignored.
    static void RegisterLowMemoryListener(const engine::Callback<>& callback);
    static void UnregisterLowMemoryListener(const engine::Callback<>& callback);

private:
    int ExecutionOrder() const override { return -1000; }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HandleLowMemory();
    void HandleQuitting();
    static void Flush();
};

}
