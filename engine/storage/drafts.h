#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Files are written under a passing name, a draft's, and then renamed into place or removed. A draft is named
/// PREFIX + a random GUID + ".tmp", which no player gives a file: the prefix is empty in a folder of downloads, and
/// the name of the file and a dot for a draft beside it. Its writer holds a lock on it for as long as it writes, so a
/// clearing can tell one whose writer is gone from one that is being written, by this run or another.

/// A fresh draft's name.
std::string DraftName(std::string_view prefix);
bool IsDraftName(std::string_view name, std::string_view prefix);

/// The writer's hold on a draft that it has just made, which lasts as long as this.
class DraftLock {
public:
    /// Waits while a clearing looks at the file. Throws `std::system_error`.
    explicit DraftLock(const std::filesystem::path& draft);
    DraftLock(const DraftLock&) = delete;
    DraftLock& operator=(const DraftLock&) = delete;
    ~DraftLock();

    /// False if a clearing took the file for stale in the moment before and removed it: the writer makes another.
    bool IsHeld() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};

/// Removes the drafts in the folder whose writers are gone: the regular files of this user, named as drafts with the
/// prefix, that nobody holds. Links are not followed, and a folder that cannot be read has none. Returns how many.
std::size_t RemoveStaleDrafts(const std::filesystem::path& folder, std::string_view prefix);

}
