/*
 * Stands in for five C library calls throughout the test program, so that a test can make chosen
 * ones fail. Each definition bears the library's own name and therefore receives the program's
 * calls. It consults the shared `refused` settings, then either fails or hands the call to the
 * next definition, which `dlsym` looks up once per function. The constructor sets that state and
 * the destructor clears it; as it belongs to the process and not to the object, a second object
 * would overwrite the settings of the first.
 */
#include "tests/engine/storage/refused_calls.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

test::RefusedCalls::Refusals refused;
std::vector<int> othersHolds;  ///< Descriptors of drafts of ours, each opened a second time.
std::vector<ino_t> othersFiles;

/// The C library's own.
template <class Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(::dlsym(RTLD_NEXT, name));
}

}

namespace test {

RefusedCalls::RefusedCalls(Refusals refusals) {
    refused = refusals;
}

RefusedCalls::~RefusedCalls() {
    refused = {};
    // These descriptors have open file descriptions of their own, so closing them releases the
    // locks that `flock` took through them.
    for (const int hold : std::exchange(othersHolds, {})) ::close(hold);
    othersFiles.clear();
}

}

// Calls from the program reach these in place of the C library's.

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned flags) noexcept {
    if ((flags & RENAME_NOREPLACE) && refused.renameNoReplace) {
        errno = refused.renameNoReplace;
        return -1;
    }
    static auto* const next = Next<decltype(renameat2)>("renameat2");
    return next(fromFolder, from, toFolder, to, flags);
}

extern "C" int link(const char* from, const char* to) noexcept {
    if (refused.link) {
        errno = refused.link;
        return -1;
    }
    static auto* const next = Next<decltype(link)>("link");
    return next(from, to);
}

extern "C" int getpwuid_r(uid_t user, passwd* account, char* buffer, size_t size, passwd** found) {
    if (refused.isAccountUnknown) {
        *found = nullptr;
        // An unknown user is not an error for `getpwuid_r`: it returns 0 and leaves the result
        // null, so `errno` plays no part.
        return 0;
    }
    static auto* const next = Next<decltype(getpwuid_r)>("getpwuid_r");
    return next(user, account, buffer, size, found);
}

extern "C" ssize_t getrandom(void* bytes, size_t count, unsigned flags) {
    if (refused.getrandom) {
        errno = refused.getrandom;
        return -1;
    }
    static auto* const next = Next<decltype(getrandom)>("getrandom");
    return next(bytes, count, flags);
}

extern "C" int flock(int descriptor, int operation) noexcept {
    static auto* const next = Next<decltype(flock)>("flock");
    if (refused.flock) {
        errno = refused.flock;
        return -1;
    }
    const std::string opened = fmt::format("/proc/self/fd/{}", descriptor);
    std::array<char, 4096> name{};
    const ssize_t length = ::readlink(opened.c_str(), name.data(), name.size());
    struct stat file {};
    // A draft is known by the `.tmp` at the end of its open path. One whose inode is already
    // listed is not new, so trying its lock again does not use up another of `heldDrafts`.
    const bool isNewDraft = length > 0 && std::string_view(name.data(), length).ends_with(".tmp") &&
                            ::fstat(descriptor, &file) == 0 && !std::ranges::count(othersFiles, file.st_ino);
    // A lock through another open file keeps ours out, as one of another process would.
    if (refused.heldDrafts > 0 && isNewDraft) {
        --refused.heldDrafts;
        // Opening the path anew gives a separate open file description, whose lock conflicts with
        // the caller's. A `dup` would share the lock and keep nobody out.
        const int other = ::open(opened.c_str(), O_RDONLY | O_CLOEXEC);
        if (other >= 0 && next(other, LOCK_EX) == 0) {
            othersHolds.push_back(other);
            othersFiles.push_back(file.st_ino);
        }
    }
    return next(descriptor, operation);
}
