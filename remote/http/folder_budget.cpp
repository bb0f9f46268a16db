/*
 * Gives the downloads into one folder a common byte budget. The table holds it weakly, so it lives
 * as long as somebody outside holds it, and is made and counted afresh after that.
 */
#include "remote/http/folder_budget.h"

#include <map>

#include "engine/core/clock.h"
#include "engine/storage/drafts.h"

namespace Tolmark::Tools {
namespace {

namespace fs = std::filesystem;

struct Shared {
    std::weak_ptr<engine::FolderBudget> budget;
    std::uint64_t countedAt = 0;  ///< The frame.
};

/// By absolute path.
Shared& SharedOf(const fs::path& folder) {
    static std::map<fs::path, Shared> folders;
    // Normalised, so that "media/./a" and "media/a" lead to the same entry.
    return folders[fs::absolute(folder).lexically_normal()];
}

}

std::shared_ptr<engine::FolderBudget> FolderBudgetOf(const fs::path& folder, std::uint64_t bound) {
    Shared& shared = SharedOf(folder);
    std::shared_ptr<engine::FolderBudget> budget = shared.budget.lock();
    // A long list starts its downloads in one frame; the files are counted once for them all.
    const std::uint64_t frame = engine::Time().FrameCount();
    // A new budget is counted even if an earlier one was already counted in this frame.
    if (!budget) {
        shared.budget = budget = std::make_shared<engine::FolderBudget>();
    } else if (shared.countedAt == frame) {
        return budget;
    }
    budget->bound = bound;
    // Files removed since give back their bytes.
    budget->kept = FilesBytes(folder);
    shared.countedAt = frame;
    return budget;
}

void RecountFolderBudget(const fs::path& folder) {
    Shared& shared = SharedOf(folder);
    // With no budget alive there is nothing to correct: the next one starts with its own count.
    if (const auto budget = shared.budget.lock()) budget->kept = FilesBytes(folder);
}

std::uint64_t FilesBytes(const fs::path& folder) {
    std::uint64_t bytes = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        // Kept apart from `error`, so that one unreadable file is skipped and does not end the
        // walk. A folder that cannot be opened counts as 0.
        std::error_code unreadable;
        if (!entry->is_regular_file(unreadable) || engine::IsDraftName(entry->path().filename().string(), "")) {
            continue;
        }
        const std::uint64_t size = entry->file_size(unreadable);
        if (!unreadable) bytes += size;
    }
    return bytes;
}

}
