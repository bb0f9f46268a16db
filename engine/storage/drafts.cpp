#include "engine/storage/drafts.h"

#include <cerrno>
#include <chrono>
#include <memory>
#include <system_error>
#include <thread>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/cryptography.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Extension = ".tmp";
constexpr std::size_t GuidLength = 36;

/// The form that `NewGuid` gives: lower-case, version 4, the variant of RFC 4122.
bool IsGuid(std::string_view text) {
    if (text.size() != GuidLength || text[14] != '4' || std::string_view("89ab").find(text[19]) == text.npos) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isHyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        if (isHyphen ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// While the lock is ours and the name still leads to the file, no writer can take the file back.
bool RemoveIfStale(int folder, const char* name) {
    struct stat named {};
    if (::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode) ||
        named.st_uid != ::geteuid()) {
        return false;
    }
    const int file = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file < 0) return false;
    struct stat opened {};
    const bool isStale = ::fstat(file, &opened) == 0 && IsSameFile(opened, named) &&
                         ::flock(file, LOCK_EX | LOCK_NB) == 0 &&
                         ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && IsSameFile(opened, named);
    const bool isRemoved = isStale && ::unlinkat(folder, name, 0) == 0;
    ::close(file);
    return isRemoved;
}

enum class Hold { Ours, Cleared, Others, Failed };

/// A clearing holds a draft for as long as it takes to look at it and remove it; a longer hold is another's.
constexpr auto LongestClearing = std::chrono::milliseconds(10);
/// Drafts that clearings may take before the writer gives up.
constexpr int MostClearings = 100;

bool IsStillNamed(int file, const fs::path& draft) {
    struct stat held {
    }, named{};
    return ::fstat(file, &held) == 0 && ::lstat(draft.c_str(), &named) == 0 && IsSameFile(held, named);
}

/// Where the file system cannot lock, the draft is written all the same, unheld. A failure is left in `errno`.
Hold TakeHold(int file, const fs::path& draft) {
    const auto giveUp = std::chrono::steady_clock::now() + LongestClearing;
    while (::flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int failure = errno;
        if (failure == ENOLCK || failure == EOPNOTSUPP || failure == ENOSYS) return Hold::Ours;
        if (failure == EINTR) continue;
        if (failure != EWOULDBLOCK) return Hold::Failed;
        if (std::chrono::steady_clock::now() >= giveUp) return Hold::Others;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A clearing that held it first may have removed it.
    return IsStillNamed(file, draft) ? Hold::Ours : Hold::Cleared;
}

/// Removes the draft unless a clearing did, and closes it.
void GiveUp(int file, const fs::path& draft) {
    if (IsStillNamed(file, draft)) ::unlink(draft.c_str());
    ::close(file);
}

}

std::string DraftName(std::string_view prefix) {
    return std::string(prefix) + NewGuid() + std::string(Extension);
}

bool IsDraftName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + GuidLength + Extension.size()) return false;
    return name.starts_with(prefix) && name.ends_with(Extension) && IsGuid(name.substr(prefix.size(), GuidLength));
}

DraftLock::DraftLock(const std::function<fs::path()>& name) {
    const auto fail = [&](int file, int failure) {
        GiveUp(file, path);
        throw std::system_error(failure, std::generic_category(), path.string());
    };
    // A clearing that takes the draft for stale in the moment before it is held wins a race of microseconds, which
    // the writer may lose again and again on a busy machine.
    int cleared = 0;
    int taken = 0;
    while (cleared < MostClearings && taken < MostTries) {
        path = name();
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file < 0) throw std::system_error(errno, std::generic_category(), path.string());
        const Hold held = TakeHold(file, path);
        if (held == Hold::Failed) fail(file, errno);
        if (held != Hold::Ours) {
            GiveUp(file, path);
            ++(held == Hold::Cleared ? cleared : taken);
            continue;
        }
        hold = ::fcntl(file, F_DUPFD_CLOEXEC, 0);
        if (hold < 0) fail(file, errno);
        writer = file;
        return;
    }
    throw std::system_error(EWOULDBLOCK, std::generic_category(), path.string());
}

DraftLock::~DraftLock() {
    if (writer >= 0) ::close(writer);
    if (hold >= 0) ::close(hold);
}

std::size_t RemoveStaleDrafts(const fs::path& folder, std::string_view prefix) {
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(folder.c_str()), ::closedir);
    if (!listing) return 0;
    std::size_t removed = 0;
    while (const dirent* entry = ::readdir(listing.get())) {
        const bool mayBeFile = entry->d_type == DT_REG || entry->d_type == DT_UNKNOWN;
        if (mayBeFile && IsDraftName(entry->d_name, prefix) && RemoveIfStale(::dirfd(listing.get()), entry->d_name)) {
            ++removed;
        }
    }
    return removed;
}

}
