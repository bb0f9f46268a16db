#include "remote/http/folder_budget.h"

#include <map>

#include "engine/storage/drafts.h"

namespace Tolmark::Tools {

namespace fs = std::filesystem;

std::shared_ptr<engine::FolderBudget> FolderBudgetOf(const fs::path& folder, std::uint64_t bound) {
    static std::map<fs::path, std::weak_ptr<engine::FolderBudget>> budgets;
    const fs::path key = fs::absolute(folder).lexically_normal();
    std::shared_ptr<engine::FolderBudget> budget = budgets[key].lock();
    if (!budget) budgets[key] = budget = std::make_shared<engine::FolderBudget>();
    budget->bound = bound;
    // Files that were removed since give back their bytes.
    budget->kept = FilesBytes(folder);
    return budget;
}

std::uint64_t FilesBytes(const fs::path& folder) {
    std::uint64_t bytes = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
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
