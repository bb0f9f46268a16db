#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/value_json.h"
#include "engine/core/scene.h"

/// The kinds of JSON file, for the asset store. Everything here throws `DataError`.
namespace engine {

/// The files that one load has parsed, by name.
using DocumentCache = std::map<std::string, std::shared_ptr<const Json>>;

/// Adds the template or data asset of that key to the store, if its file holds it.
void ReadAsset(const std::string& key, DocumentCache& documents);
std::unique_ptr<Scene> ReadScene(const std::string& key, DocumentCache& documents);
std::vector<std::string> ReadLayerNames(const std::filesystem::path& file);

}
