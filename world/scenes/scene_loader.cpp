/*
 * Loads a scene by key without activating it, waits one frame, then activates it and records its
 * handle in CurrentSceneHandle. The component starts this routine on its first frame, if set to,
 * or on request.
 */
#include "world/scenes/scene_loader.h"

#include "engine/assets/asset_store.h"
#include "engine/core/type_builder.h"

namespace Logic::Global {

void SceneLoader::Describe(engine::TypeBuilder<SceneLoader>& type) {
    type.Field("loadInitialSceneOnStart", &SceneLoader::loadInitialSceneOnStart)
        .Field("initialSceneName", &SceneLoader::initialSceneName)
        .Method("LoadScene", engine::Overload<>(&SceneLoader::LoadScene))
        .Method("LoadScene", engine::Overload<const std::string&>(&SceneLoader::LoadScene));
}

void SceneLoader::OnFirstFrame() {
    if (loadInitialSceneOnStart) LoadScene();
}

// The key is taken by value, so it outlives the caller's string while the routine is suspended.
engine::Routine SceneLoader::LoadSceneRoutine(std::string key) {
    const auto load = engine::Assets().LoadSceneAsync(key, {.activateOnLoad = false});
    co_await load;
    if (load.Status() != engine::LoadStatus::Succeeded) {
        engine::LogError("Failed to load scene: {}", key);
        co_return;
    }
    co_await engine::NextFrame();
    load.Result()->Activate();
    // Recorded only after activation, so a load that is still running or has failed leaves the
    // earlier handle in place.
    CurrentSceneHandle::Set(load);
}

}
