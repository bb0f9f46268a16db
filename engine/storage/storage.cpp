/*
 * Settles which folder outlives the run, opens the preferences there, and saves their changes in
 * batches. `OnFrameEnd` polls the store's change flag, which a failed save leaves set, so the same
 * path also drives the retries. Losing the focus flushes without that wait.
 */
#include "engine/storage/storage.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <vector>

#include <pwd.h>
#include <unistd.h>

#include "engine/core/world.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool IsAbsolute(const char* path) {
    return path && *path == '/';
}

/// The home of the account in the password database, or nothing.
const char* AccountHome(std::vector<char>& buffer) {
    passwd account{};
    passwd* found = nullptr;
    const long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    buffer.resize(size > 0 ? size : 1 << 14);
    // An account without an entry is no error to the call, which returns 0 and leaves `found`
    // null. The entry's texts lie in `buffer`, so the result lasts no longer than that.
    if (::getpwuid_r(::getuid(), &account, buffer.data(), buffer.size(), &found) != 0 || !found) return nullptr;
    return found->pw_dir;
}

}

void SurviveFileSizeLimit() {
    struct sigaction current {};
    // Replaces the default action alone; a handler that is already set stays, so a second call
    // changes nothing.
    if (::sigaction(SIGXFSZ, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction surviving {};
    surviving.sa_handler = [](int) {};
    sigemptyset(&surviving.sa_mask);
    surviving.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &surviving, nullptr);
}

fs::path Storage::UserHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (IsAbsolute(data)) return fs::path(data) / "tolmark-sandbox";
    std::vector<char> buffer;
    const char* home = std::getenv("HOME");
    // An empty or relative HOME counts as none.
    if (!IsAbsolute(home)) home = AccountHome(buffer);
    return IsAbsolute(home) ? fs::path(home) / ".local/share/tolmark-sandbox" : fs::path();
}

Storage::Storage() {
    SurviveFileSizeLimit();
    World::Current().focusLost.Add([this] { preferences.Flush(); });
}

void Storage::Open(const fs::path& home) {
    if (home.empty()) {
        LogError(
            "No home folder is known, and nothing is saved in this run: XDG_DATA_HOME and HOME name no absolute "
            "folder, and the account has none.");
        // A fresh store has an empty path, so `Flush` returns at once and values last for this
        // run.
        preferences = {};
        dataFolder = runFolder.emplace().Path();
        return;
    }
    dataFolder = fs::absolute(home) / "data";
    std::error_code error;
    fs::create_directories(dataFolder, error);
    if (error) LogError("The data folder {} cannot be made: {}", dataFolder.string(), error.message());
    preferences.Open(fs::absolute(home) / "preferences.json");
}

void Storage::OnFrameEnd() {
    if (!preferences.HasChanges()) {
        writeDelay = WriteDelay;
        return changedAt.reset();
    }
    const double now = Time().UnscaledNow();
    if (!changedAt) changedAt = now;
    if (now - *changedAt < writeDelay) return;
    preferences.Flush();
    changedAt.reset();
    // Changes left after the flush mean that it failed: the waits run 1, 2, 4, 8, 16, 32 and then
    // 60 seconds, as 64 is capped.
    if (preferences.HasChanges()) writeDelay = std::min(2 * writeDelay, MaxRetryDelay);
}

PreferenceStore& Preferences() {
    return Use<Storage>().GetPreferences();
}

const fs::path& PersistentDataFolder() {
    return Use<Storage>().DataFolder();
}

}
