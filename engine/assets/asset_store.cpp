/*
 * Loads assets and scenes by key, keeps one asset under each key and unloads those that are no
 * longer referenced. A load imports or reads the file behind the key and adds what it finds to the
 * open transaction; the outermost commit enables the new assets, and without it they are dropped.
 * Scene loads wait in a queue by priority until OnFrame. Released results and wanted sweeps are
 * handled in OnFrameEnd.
 */
#include "engine/assets/asset_store.h"

#include <algorithm>
#include <set>

#include <malloc.h>

#include "engine/assets/data_reader.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The map is built on first use, so importers can be registered while other static objects are
// still being set up.
std::map<std::string, AssetStore::Importer>& Importers() {
    static std::map<std::string, AssetStore::Importer> importers;
    return importers;
}

}

/// Spans a load with all the loads that it causes. Their assets are enabled together, or dropped together.
class AssetStore::Transaction {
public:
    explicit Transaction(AssetStore& assetStore) : store(assetStore) {
        // Just the outermost transaction is stored. A nested one collects no keys, and its Commit
        // and destructor do nothing.
        if (!store.transaction) store.transaction = this;
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    ~Transaction() {
        if (store.transaction == this) store.transaction = nullptr;
        // After a commit this list is empty; otherwise the assets go without having been enabled.
        for (const std::string& key : newKeys) store.assets.erase(key);
    }

    void Commit() {
        if (store.transaction != this) return;
        // Closed before the assets are enabled, so that a load started by an OnEnable opens a
        // transaction of its own.
        store.transaction = nullptr;
        for (const std::string& key : std::exchange(newKeys, {})) {
            Asset& asset = *store.assets.at(key);
            Guarded(&asset, [&] { asset.OnEnable(); });
        }
    }

    std::vector<std::string> newKeys;
    DocumentCache documents;

private:
    AssetStore& store;
};

AssetStore& Assets() {
    return Use<AssetStore>();
}

void AssetStore::RegisterImporter(std::string extension, Importer importer) {
    Importers()[std::move(extension)] = importer;
}

AssetStore::AssetStore() : folders{ProgramFolder() / "data", ProgramFolder() / "art"} {}

AssetStore::~AssetStore() = default;

void AssetStore::AddFolder(fs::path folder) {
    // Goes to the front, so its files hide those of the same relative path in folders added
    // earlier.
    folders.insert(folders.begin(), std::move(folder));
}

fs::path AssetStore::FindFile(std::string_view relativePath) const {
    const fs::path path = fs::path(relativePath).lexically_normal();
    // Normalising comes first: "a/../b" becomes "b" and is accepted, while "a/../../b" becomes
    // "../b" and is refused.
    if (!path.empty() && path.is_relative() && *path.begin() != "..") {
        std::error_code ignored;
        for (const fs::path& folder : folders) {
            if (fs::is_regular_file(folder / path, ignored)) return folder / path;
        }
    }
    throw MissingDataError(fmt::format("There is no file \"{}\".", relativePath));
}

std::vector<std::string> AssetStore::ListFiles(const std::string& subfolder) const {
    // The set lists a file found in several folders once, and in sorted order.
    std::set<std::string> paths;
    std::error_code ignored;
    for (const fs::path& folder : folders) {
        for (const auto& entry : fs::directory_iterator(folder / subfolder, ignored)) {
            if (entry.is_regular_file(ignored)) paths.insert(subfolder / entry.path().filename());
        }
    }
    return {paths.begin(), paths.end()};
}

int AssetStore::FindLayer(std::string_view name) {
    if (layerNames.empty()) layerNames = ReadLayerNames(FindFile("layers.json"));
    const auto found = std::ranges::find(layerNames, name);
    if (found == layerNames.end()) throw DataError(fmt::format("There is no layer \"{}\".", name));
    // A layer's number is its place in the list of names.
    return static_cast<int>(found - layerNames.begin());
}

Asset& AssetStore::LoadAny(const std::string& key) {
    if (!IsLoaded(key)) {
        Transaction load(*this);
        Import(key);
        // The file may have loaded without holding the part named after the '#'. Throwing before
        // the commit drops what an outermost load has added.
        if (!IsLoaded(key)) throw MissingDataError(fmt::format("There is no asset \"{}\".", key));
        load.Commit();
    }
    return *assets.find(key)->second;
}

void AssetStore::Import(const std::string& key) {
    // "hero.ext#Walk" gives "hero.ext"; a key without '#' is taken whole.
    const std::string file = key.substr(0, key.find('#'));
    const auto importer = Importers().find(fs::path(file).extension());
    if (importer == Importers().end()) return ReadAsset(key, transaction->documents);
    if (IsLoaded(file)) return;

    // Outside the try, so that a missing file keeps its own error type, which Fulfil does not log.
    const fs::path path = FindFile(file);
    try {
        Add(file, importer->second(path, file));
    } catch (const std::exception& error) {
        throw DataError(fmt::format("{}: {}", file, error.what()));
    }
}

Asset& AssetStore::Add(const std::string& key, std::unique_ptr<Asset> asset) {
    // "models/hero.ext#Walk" is named "Walk". With neither separator, npos + 1 wraps to 0 and the
    // whole key is the name.
    if (asset->Asset::Name().empty()) asset->SetName(key.substr(key.find_last_of("/#") + 1));
    Transaction load(*this);
    // If the key is taken, the stored asset stays and is returned, and the new one is discarded.
    const auto [entry, isNew] = assets.try_emplace(key, std::move(asset));
    if (isNew) transaction->newKeys.push_back(key);
    load.Commit();
    return *entry->second;
}

LoadHandle<Scene> AssetStore::LoadSceneAsync(const std::string& key, const SceneLoadOptions& options) {
    auto state = Enqueue(options.priority, [this, key, options]() -> Ref<Object> {
        Transaction load(*this);
        std::unique_ptr<Scene> read = ReadScene(key, transaction->documents);
        // Enables the scene's assets before the scene itself can be activated.
        load.Commit();
        Scene& scene = World::Current().HoldScene(std::move(read), options.mode);
        if (options.activateOnLoad) scene.Activate();
        return scene;
    });
    state->endsWithResult = options.releaseMode == SceneReleaseMode::WhenSceneUnloads;
    return LoadHandle<Scene>(std::move(state));
}

std::shared_ptr<detail::LoadState> AssetStore::Enqueue(int priority, std::function<Ref<Object>()> load) {
    // Highest priority first, equals in order of arrival: a new 3 joins 5, 3, 1 between the 3 and
    // the 1.
    const auto place = std::ranges::upper_bound(requests, priority, std::greater<>(), &Request::priority);
    return requests.insert(place, {priority, std::move(load), std::make_shared<detail::LoadState>()})->state;
}

// Requests queued while these run wait for the next frame.
void AssetStore::OnFrame(float) {
    // On the main thread and in a fixed frame, so that a run repeats exactly.
    for (const Request& request : std::exchange(requests, {})) Fulfil(request);
}

void AssetStore::Fulfil(const Request& request) {
    detail::LoadState& state = *request.state;
    try {
        if (state.isReleased) throw MissingDataError("The load was released before it ended.");
        state.result = request.load();
    } catch (const MissingDataError& error) {
        state.failure = error.what();
    } catch (const std::exception& error) {
        state.failure = error.what();
        LogError("{}", state.failure);
    }
    state.status = state.result ? LoadStatus::Succeeded : LoadStatus::Failed;
    // Signals that the load has ended, even if it failed, so whoever waits must look at the
    // status, which is set beforehand.
    state.completion.Succeed();
}

void detail::LoadState::Release() {
    isReleased = true;
    // Queues the id and not a reference, which would itself keep the asset in use. Releasing again
    // finds no result and queues nothing.
    if (result) Assets().released.push_back(std::exchange(result, nullptr).Id());
}

template <class Test>
bool AssetStore::UnloadWhere(Test test) {
    // Assets leave the map before any is disabled, so an OnDisable that uses the store cannot
    // upset the iteration. They are destroyed on return.
    std::vector<std::unique_ptr<Asset>> unloaded;
    for (auto entry = assets.begin(); entry != assets.end();) {
        if (test(*entry->second)) {
            unloaded.push_back(std::move(entry->second));
            entry = assets.erase(entry);
        } else {
            ++entry;
        }
    }
    for (const auto& asset : unloaded) Guarded(asset.get(), [&] { asset->OnDisable(); });
    return !unloaded.empty();
}

void AssetStore::OnFrameEnd() {
    for (const ObjectId id : std::exchange(released, {})) {
        // An asset that someone still refers to survives its release.
        UnloadWhere([id](const Asset& asset) { return asset.Id() == id && !asset.IsReferenced(); });
    }
    if (!isSweepWanted) return;
    // Unloading an asset may free the last reference to another.
    while (isSweepWanted) isSweepWanted = UnloadWhere([](const Asset& asset) { return !asset.IsReferenced(); });
    // Hands freed heap memory back to the system, and just after a sweep.
    malloc_trim(0);
}

void AssetStore::OnShutDown() {
    // Waiting loads are dropped without being run; then the assets go, referenced or not.
    requests.clear();
    UnloadWhere([](const Asset&) { return true; });
}

}
