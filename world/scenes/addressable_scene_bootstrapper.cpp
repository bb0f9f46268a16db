/*
 * Loads scenes by key and keeps each load handle, so that a later call for the same key waits on
 * the same load and does not start another. The component calls this on its first frame or on
 * request. Each component owns its helper, so loads are shared within one component and not
 * between two.
 */
#include "world/scenes/addressable_scene_bootstrapper.h"

#include "engine/core/type_builder.h"

namespace Tolmark::Core {

engine::Task<engine::Ref<engine::Scene>> AddressablesHelper::LoadSceneAsync(
    std::string sceneKey, engine::SceneLoadMode loadMode, bool activateOnLoad, int priority,
    engine::SceneReleaseMode releaseMode, engine::Callback<AddressableOperationResult> onComplete) {
    // An entry is added only if the key is absent, so isNew marks the one call that starts the
    // load. Any other call has its mode, priority and release arguments ignored.
    const auto [entry, isNew] = assetHandles.try_emplace(sceneKey);
    if (isNew) {
        entry->second = engine::Assets().LoadSceneAsync(sceneKey, {loadMode, activateOnLoad, priority, releaseMode});
    } else {
        engine::LogWarning(
            "[AddressablesHelper] Scene with key '{0}' is already loaded or being loaded by this helper. Returning "
            "existing handle.",
            sceneKey);
    }

    // A copy, because the map entry may be erased while this call is suspended.
    const auto handle = entry->second;
    co_await handle;
    if (handle.Status() == engine::LoadStatus::Succeeded) {
        onComplete(AddressableOperationResult());
        co_return handle.Result();
    }

    // Only the call that started the load releases it, so callers that shared it do not release it
    // again. Erasing the entry is what lets the key be tried anew.
    if (isNew) {
        engine::LogError("[AddressablesHelper] Failed to load scene with key: {0}. Reason: {1}", sceneKey,
                         handle.Failure());
        handle.Release();
        assetHandles.erase(sceneKey);
    }
    onComplete(AddressableOperationResult(std::make_exception_ptr(engine::DataError(handle.Failure()))));
    co_return nullptr;
}

void AddressableSceneBootstrapper::Describe(engine::TypeBuilder<AddressableSceneBootstrapper>& type) {
    using Self = AddressableSceneBootstrapper;
    type.Field("sceneReference", &Self::sceneReference)
        .Field("loadMode", &Self::loadMode)
        .Field("activateOnLoad", &Self::activateOnLoad)
        .Field("loadOnStart", &Self::loadOnStart)
        .Method("LoadOnStart", &Self::SetLoadOnStart)
        .Method("LoadScene", &Self::LoadScene);
}

void AddressableSceneBootstrapper::LoadScene() {
    constexpr int Priority = 100;
    // Neither the returned task nor a callback is used, so a failed load is reported by the
    // helper's log alone.
    addressablesHelper.LoadSceneAsync(sceneReference, loadMode, activateOnLoad, Priority,
                                      engine::SceneReleaseMode::WhenSceneUnloads);
}

void AddressableSceneBootstrapper::OnFirstFrame() {
    if (loadOnStart) LoadScene();
}

}
