#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_error.h"
#include "engine/assets/load_handle.h"
#include "engine/core/asset.h"
#include "engine/core/scene.h"
#include "engine/core/system.h"

namespace engine {

enum class SceneReleaseMode {
    WhenSceneUnloads,  ///< The handle is released with its scene.
    OnRequest,         ///< It stays valid until its `Release`.
};

struct SceneLoadOptions {
    SceneLoadMode mode = SceneLoadMode::Single;
    bool activateOnLoad = true;  ///< Otherwise the scene waits for its `Activate`.
    int priority = 100;          ///< Of the loads that are under way, the highest ends first.
    SceneReleaseMode releaseMode = SceneReleaseMode::WhenSceneUnloads;
};

/// Loads scenes and assets by key, each asset once. docs/data-format.md has the keys and the files.
class AssetStore final : public System {
public:
    /// Makes the asset of one file, or throws.
    using Importer = std::unique_ptr<Asset> (*)(const std::filesystem::path& file, const std::string& key);

    /// Has files with that extension (".png") read by the importer, in every world.
    static void RegisterImporter(std::string extension, Importer importer);

    /// Looks in data/ and then in art/, beside the program.
    AssetStore();
    ~AssetStore() override;

    /// Has a further folder searched before the others.
    void AddFolder(std::filesystem::path folder);
    /// The file at that path below one of the folders. Throws `MissingDataError`.
    std::filesystem::path FindFile(std::string_view relativePath) const;
    /// The relative paths of the files directly in that subfolder of any of the folders, sorted, each once.
    std::vector<std::string> ListFiles(const std::string& subfolder) const;
    /// Throws `DataError` for a name that data/layers.json does not list.
    int FindLayer(std::string_view name);

    /// Loads at once. Throws `DataError`, and then keeps nothing of what it had loaded on the way.
    Asset& LoadAny(const std::string& key);

    template <class T>
    Ref<T> Load(const std::string& key) {
        if (T* asset = dynamic_cast<T*>(&LoadAny(key))) return asset;
        throw DataError("\"" + key + "\" is no " + SimpleTypeName(typeid(T)) + ".");
    }

    /// Ends among the routines of this frame or the next. Broken data is logged; a missing key is the caller's to log.
    template <class T>
    LoadHandle<T> LoadAsync(const std::string& key) {
        return LoadHandle<T>(Enqueue(0, [this, key] { return Load<T>(key); }));
    }

    /// The key names scenes/KEY.json, unless it is itself the path of a ".json" file.
    LoadHandle<Scene> LoadSceneAsync(const std::string& key, const SceneLoadOptions& options = {});
    bool IsLoading() const { return !requests.empty(); }

    /// For importers and readers: makes an asset known under its key ("models/car.glb#Body"). If one is loaded under
    /// that key already, that one stays and is returned.
    Asset& Add(const std::string& key, std::unique_ptr<Asset> asset);
    bool IsLoaded(std::string_view key) const { return assets.contains(key); }

    /// Has every asset that no `Ref` refers to unloaded at the end of the frame, and free memory given back to the
    /// system.
    void UnloadUnused() { isSweepWanted = true; }

private:
    friend struct detail::LoadState;
    class Transaction;

    struct Request {
        int priority;
        std::function<Ref<Object>()> load;
        std::shared_ptr<detail::LoadState> state;
    };

    int Order() const override { return -500; }
    void OnFrame(float dt) override;
    void OnFrameEnd() override;
    void OnShutDown() override;

    std::shared_ptr<detail::LoadState> Enqueue(int priority, std::function<Ref<Object>()> load);
    static void Fulfil(const Request& request);
    void Import(const std::string& key);
    template <class Test>
    bool UnloadWhere(Test test);

    std::vector<std::filesystem::path> folders;
    std::vector<std::string> layerNames;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets;
    std::vector<Request> requests;
    Transaction* transaction = nullptr;
    std::vector<ObjectId> released;
    bool isSweepWanted = false;
};

/// The store of the running world.
AssetStore& Assets();

}
