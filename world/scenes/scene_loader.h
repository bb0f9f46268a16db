#pragma once

#include <string>

#include "engine/assets/load_handle.h"
#include "engine/core/scene.h"

namespace Logic::Global {

/// The load handle of the scene that was last activated by key.
class CurrentSceneHandle {
public:
    CurrentSceneHandle() = delete;

    static void Set(engine::LoadHandle<engine::Scene> newHandle) { handle = std::move(newHandle); }

    static inline engine::LoadHandle<engine::Scene> handle;
};

/// Replaces the running scenes with the scene of a key.
class SceneLoader final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SceneLoader>& type);

    /// Loads, and activates one frame later. A failure is logged and leaves the running scenes as they are.
    static engine::Routine LoadSceneRoutine(std::string key);

    void LoadScene() { LoadScene(initialSceneName); }
    void LoadScene(const std::string& key) { StartRoutine(LoadSceneRoutine(key)); }

private:
    void OnFirstFrame() override;

    bool loadInitialSceneOnStart = true;
    std::string initialSceneName;
};

}
