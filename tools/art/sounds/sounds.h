#pragma once

#include <filesystem>

namespace art {

/// Writes every stock sound, as 16-bit mono WAV, into a folder that exists.
void WriteSounds(const std::filesystem::path& folder);

}
