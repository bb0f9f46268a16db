#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/asset.h"

namespace engine {

/// Reads binary glTF as a `Template`: its nodes are scene objects under a root that is named after the file. Its
/// meshes, materials and clips go into the store as "KEY#Name"; a name that is taken gets a suffix, as in
/// "Body.material".
std::unique_ptr<Asset> ImportModel(const std::filesystem::path& file, const std::string& key);

}
