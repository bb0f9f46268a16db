#pragma once

#include <filesystem>

namespace art {

/// Writes every stock model, as binary glTF, into a folder that exists.
void WriteModels(const std::filesystem::path& folder);

}
