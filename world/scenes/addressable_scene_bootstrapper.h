#pragma once

#include <exception>
#include <map>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/callback.h"

namespace Tolmark::Core {

class AddressableOperationResult {
public:
    /// A success.
    AddressableOperationResult() = default;
    /// A failure.
    explicit AddressableOperationResult(std::exception_ptr exception) : failure(std::move(exception)) {
        if (!failure) throw engine::ArgumentNullError("exception");
    }

    bool IsSuccess() const { return !failure; }
    const std::exception_ptr& Exception() const { return failure; }

private:
    std::exception_ptr failure;
};

/// Loads each scene key at most once.
class AddressablesHelper final : public engine::Object {
public:
    /// Yields the scene, or null if the load failed, and tells `onComplete` once. A call for a key that is loaded or
    /// loading shares that load and its outcome. A key that failed can be tried again.
    engine::Task<engine::Ref<engine::Scene>> LoadSceneAsync(
        std::string sceneKey, engine::SceneLoadMode loadMode, bool activateOnLoad, int priority,
        engine::SceneReleaseMode releaseMode, engine::Callback<AddressableOperationResult> onComplete = {});

private:
    std::map<std::string, engine::LoadHandle<engine::Scene>> assetHandles;
};

/// Loads one scene, by default beside the running ones and before its own first frame.
class AddressableSceneBootstrapper final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AddressableSceneBootstrapper>& type);

    const std::string& SceneReference() const { return sceneReference; }
    engine::SceneLoadMode LoadMode() const { return loadMode; }
    bool ActivateOnLoad() const { return activateOnLoad; }
    bool LoadOnStart() const { return loadOnStart; }
    void SetLoadOnStart(bool value) { loadOnStart = value; }

    void LoadScene();

private:
    void OnFirstFrame() override;

    std::string sceneReference;  ///< The scene's key.
    engine::SceneLoadMode loadMode = engine::SceneLoadMode::Additive;
    bool activateOnLoad = true;
    bool loadOnStart = true;
    AddressablesHelper addressablesHelper;
};

}
