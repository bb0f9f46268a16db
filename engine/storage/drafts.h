#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Files are written under a passing name, a draft's, and then renamed into place or removed. A draft is named
/// PREFIX + a random GUID + ".tmp", which no player gives a file: the prefix is empty in a folder of downloads, and
/// the name of the file and a dot for a draft beside it. Its writer holds a lock on it for as long as it writes, so a
/// clearing can tell one whose writer is gone from one that is being written, by this run or another. A file system
/// that cannot lock has its drafts written unheld, and a clearing leaves them there.

/// A fresh draft's name.
std::string DraftName(std::string_view prefix);
bool IsDraftName(std::string_view name, std::string_view prefix);

/// A draft that its writer has just made, and the writer's hold on it, which lasts while this or the writer's
/// descriptor is open.
class DraftLock {
public:
    /// Drafts that another process may hold before the writer can, each for longer than a clearing would.
    static constexpr int MostTries = 4;

    /// Makes a draft at the path that `name` gives, where nothing may stand, and holds it. A clearing may hold it for
    /// a moment; a draft that another process holds for longer, or that a clearing took for stale and removed, is
    /// given up, and one is made at the next name, which may be the same. No lock is waited for without a bound.
    /// Throws `std::system_error`, and leaves no draft then.
    explicit DraftLock(const std::function<std::filesystem::path()>& name);
    DraftLock(const DraftLock&) = delete;
    DraftLock& operator=(const DraftLock&) = delete;
    ~DraftLock();

    const std::filesystem::path& Path() const { return path; }
    /// The draft's descriptor, open for writing, for the writer to close; -1 once it has been taken.
    int TakeWriter() { return std::exchange(writer, -1); }

private:
    std::filesystem::path path;
    int writer = -1;
    int hold = -1;  ///< Shares the writer's lock, which stays while either is open.
};

/// Removes the drafts in the folder whose writers are gone: the regular files of this user, named as drafts with the
/// prefix, that nobody holds. Links are not followed, and a folder that cannot be read has none. Returns how many.
std::size_t RemoveStaleDrafts(const std::filesystem::path& folder, std::string_view prefix);

}
