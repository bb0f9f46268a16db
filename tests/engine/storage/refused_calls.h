#pragma once

#include <cerrno>

namespace test {

/// Calls of the C library that fail for the test as they do on some file systems and machines, and as usual once
/// this goes.
class RefusedCalls {
public:
    struct Refusals {
        int renameNoReplace = 0;  ///< The `errno` of `renameat2` with `RENAME_NOREPLACE`, as FUSE and network mounts.
        int link = 0;             ///< Of `link`.
        bool isAccountUnknown = false;  ///< `getpwuid_r` finds no account.
        int getrandom = 0;              ///< Of `getrandom`, as an old kernel or a filter of system calls.
        int flock = 0;                  ///< Of `flock`, as a file system that cannot lock.
        /// Drafts that another holder locks as soon as they are made, as a backup tool may, and holds until this goes.
        int heldDrafts = 0;
    };

    explicit RefusedCalls(Refusals refusals);
    RefusedCalls(const RefusedCalls&) = delete;
    RefusedCalls& operator=(const RefusedCalls&) = delete;
    ~RefusedCalls();
};

}
