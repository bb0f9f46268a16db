#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/net/http_transfer.h"

namespace Tolmark::Tools {

/// Bytes that the files of a folder of media may take together, far beyond what the menu shows, so that however many
/// files a list names, the player's disk does not fill.
inline constexpr std::uint64_t MediaFolderBound = 256 << 20;

/// The budget that every download into the folder shares in this run, with the folder's files counted anew at the
/// first call of each frame. Files removed later in the frame count until the next, which only leaves less room.
std::shared_ptr<engine::FolderBudget> FolderBudgetOf(const std::filesystem::path& folder, std::uint64_t bound);
/// Counts the folder's files anew at once, after some were removed.
void RecountFolderBudget(const std::filesystem::path& folder);

/// Of the regular files in the folder, without the drafts of downloads, which their transfers count.
std::uint64_t FilesBytes(const std::filesystem::path& folder);

}
