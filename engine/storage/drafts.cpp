#include "engine/storage/drafts.h"

#include <cerrno>
#include <memory>
#include <system_error>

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

}

std::string DraftName(std::string_view prefix) {
    return std::string(prefix) + NewGuid() + std::string(Extension);
}

bool IsDraftName(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + GuidLength + Extension.size()) return false;
    return name.starts_with(prefix) && name.ends_with(Extension) && IsGuid(name.substr(prefix.size(), GuidLength));
}

DraftLock::DraftLock(const fs::path& draft) {
    const int file = ::open(draft.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0 && errno == ENOENT) return;
    if (file < 0) throw std::system_error(errno, std::generic_category(), draft.string());

    int locked = 0;
    do {
        locked = ::flock(file, LOCK_EX);
    } while (locked != 0 && errno == EINTR);
    const int failure = errno;
    struct stat held {
    }, named{};
    const bool isThere =
        locked == 0 && ::fstat(file, &held) == 0 && ::lstat(draft.c_str(), &named) == 0 && IsSameFile(held, named);
    if (isThere) {
        descriptor = file;
        return;
    }
    ::close(file);
    if (locked != 0) throw std::system_error(failure, std::generic_category(), draft.string());
}

DraftLock::~DraftLock() {
    if (descriptor >= 0) ::close(descriptor);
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
