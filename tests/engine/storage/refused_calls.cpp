#include "tests/engine/storage/refused_calls.h"

#include <cstdio>

#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

namespace {

test::RefusedCalls::Refusals refused;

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
        return 0;
    }
    static auto* const next = Next<decltype(getpwuid_r)>("getpwuid_r");
    return next(user, account, buffer, size, found);
}
