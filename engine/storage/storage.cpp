#include "engine/storage/storage.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/world.h"

namespace engine {

namespace fs = std::filesystem;

fs::path Storage::UserHome() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path base = data && *data == '/' ? fs::path(data) : fs::path(home ? home : ".") / ".local/share";
    return base / "tolmark-sandbox";
}

Storage::Storage() {
    World::Current().focusLost.Add([this] { preferences.Flush(); });
}

void Storage::Open(const fs::path& home) {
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
    if (preferences.HasChanges()) writeDelay = std::min(2 * writeDelay, MaxRetryDelay);
}

PreferenceStore& Preferences() {
    return Use<Storage>().GetPreferences();
}

const fs::path& PersistentDataFolder() {
    return Use<Storage>().DataFolder();
}

}
