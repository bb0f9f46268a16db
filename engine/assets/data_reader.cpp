/*
 * Turns JSON documents into templates, data assets, scenes and layer names. `ReadAsset` and
 * `ReadScene` parse through the caller's document cache, then let a `HierarchyReader` or a
 * `LinkReader` fill what they create. Assets enter the store before their fields are read, because
 * those fields may load further assets that link back. Queued fields point into the cached JSON,
 * so a cache entry must not be replaced while a read is going on.
 */
#include "engine/assets/data_reader.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_store.h"
#include "engine/assets/hierarchy_reader.h"
#include "engine/assets/link_reader.h"
#include "engine/assets/template.h"
#include "engine/core/type_builder.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// If reading or parsing throws, the entry stays null, so a later call with the same cache tries
// again. The returned reference lives as long as the entry in the cache.
const Json& Parse(const std::string& name, const fs::path& path, DocumentCache& documents) {
    auto& document = documents[name];
    if (!document) document = std::make_shared<Json>(ParseJson(ReadFile(path), JsonPlace(name)));
    if (!document->is_object()) JsonPlace(name).Fail("an object is expected");
    return *document;
}

void ReadTemplate(const std::string& key, const Json& json, const std::string& file) {
    // Known to the store before its fields are read, so that they may lead back to it.
    auto& result = static_cast<Template&>(Assets().Add(key, std::make_unique<Template>()));
    HierarchyReader reader;
    // Until this call the template has no root. `HierarchyReader::Create` relies on that to notice
    // a template that is built out of itself.
    result.SetRoot(reader.Build(json, file + ": "));
    reader.ReadFields(nullptr);
}

void ReadDataAsset(const std::string& key, const Json& json, const JsonPlace& place) {
    std::unique_ptr<Object> created = CreateTyped(json, place);
    // The check comes before `release`, so that on failure `created` still owns the object and
    // deletes it.
    if (!dynamic_cast<Asset*>(created.get())) place.Fail(created->Type().name + " is no data asset");
    Asset& asset = Assets().Add(key, std::unique_ptr<Asset>(static_cast<Asset*>(created.release())));
    LinkReader().ReadFields(json, asset, place, "type");
}

// Reads a scene file and its includes into one scene. One `HierarchyReader` serves them all, so an
// object may refer to one from another file.
class SceneReader {
public:
    SceneReader(Scene& target, DocumentCache& cache) : scene(target), documents(cache) {}

    void Read(const std::string& name, const fs::path& path) {
        AddFile(name, path);
        // Fields wait until the last include is built; read earlier, a link into a later file
        // would find nothing.
        hierarchy.ReadFields(&scene);
    }

private:
    void AddFile(const std::string& name, const fs::path& path) {
        const JsonPlace place(name);
        // This also ends include loops: if A includes B and B includes A, the second insertion of
        // A fails.
        if (!files.insert(name).second) place.Fail("the file is included twice");
        const Json& json = Parse(name, path, documents);
        for (auto member = json.begin(); member != json.end(); ++member) {
            if (member.key() == "//") continue;
            if ((member.key() != "objects" && member.key() != "include") || !member->is_array()) {
                place.Fail(fmt::format("a scene has no list \"{}\"", member.key()));
            }
            for (const Json& entry : *member) {
                if (member.key() == "objects") {
                    scene.AddRoot(hierarchy.Build(entry, name + ": "));
                } else {
                    Include(entry, place.Member("include"));
                }
            }
        }
    }

    void Include(const Json& key, const JsonPlace& place) {
        if (!key.is_string()) place.Fail("a key is expected");
        const std::string name = key.get<std::string>() + ".json";
        try {
            AddFile(name, Assets().FindFile(name));
        } catch (const MissingDataError& error) {
            // A missing file is reported at the include that asked for it. Other data errors pass
            // through, since they name their own place.
            place.Fail(error.what());
        }
    }

    Scene& scene;
    DocumentCache& documents;
    HierarchyReader hierarchy;
    std::set<std::string> files;
};

}

// "cars#Sedan" reads the member "Sedan" of cars.json; "cars" takes the whole file, as a data asset
// if it has a "type" and otherwise as a template.
void ReadAsset(const std::string& key, DocumentCache& documents) {
    const std::size_t hash = key.find('#');
    const std::string file = key.substr(0, hash) + ".json";
    const Json& json = Parse(file, Assets().FindFile(file), documents);

    if (hash != std::string::npos) {
        const std::string name = key.substr(hash + 1);
        // Without that member nothing is added and nothing is thrown, so the caller has to check
        // whether the key is now loaded.
        if (json.contains(name)) ReadDataAsset(key, json[name], JsonPlace(file + ": " + name));
    } else if (json.contains("type")) {
        ReadDataAsset(key, json, JsonPlace(file));
    } else {
        ReadTemplate(key, json, file);
    }
}

std::unique_ptr<Scene> ReadScene(const std::string& key, DocumentCache& documents) {
    const bool isFile = key.ends_with(".json");
    const std::string name = isFile ? key : "scenes/" + key + ".json";
    auto scene = std::make_unique<Scene>(fs::path(name).stem());
    // A key such as "tests/A.json" is first tried as a path as it stands, then below the store's
    // folders. "City" becomes "scenes/City.json" and is looked up only in those folders.
    SceneReader(*scene, documents).Read(name, isFile && fs::exists(name) ? fs::path(name) : Assets().FindFile(name));
    return scene;
}

std::vector<std::string> ReadLayerNames(const fs::path& file) {
    const JsonPlace place(file.native());
    std::vector<std::string> names;
    ValueReader().Read(ParseJson(ReadFile(file), place), Value(ValueTypeOf<decltype(names)>(), &names), place);
    if (names.size() > LayerCount) place.Fail("there are too many layers");
    return names;
}

}
