#pragma once

#include <filesystem>

namespace art {

/// Writes the pictures and the video of the sample ads and campaigns into a folder that exists.
void WritePosters(const std::filesystem::path& folder);

}
