#pragma once

#include <filesystem>

namespace art {

/// Writes the UI's sprites, as white PNGs that images tint, into a folder that exists.
void WriteImages(const std::filesystem::path& folder);

}
