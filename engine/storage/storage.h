#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/system.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"

namespace engine {

/// What the game keeps between runs, in one home folder: the preference file, and beside it the persistent data
/// folder, so that no download can reach the preferences.
class Storage final : public System {
public:
    /// Real seconds in which changes to the preferences are gathered into one write.
    static constexpr double WriteDelay = 1;
    /// Real seconds between tries at most, while saving fails; the wait doubles from `WriteDelay` with each failure.
    static constexpr double MaxRetryDelay = 60;

    Storage();

    /// "tolmark-sandbox" in the user's data folder: an absolute XDG_DATA_HOME, else .local/share in an absolute HOME,
    /// else in the account's home. Empty where none is known.
    static std::filesystem::path UserHome();

    /// Makes the folders if need be. A failure is logged, and the game goes on without saving. Without a home, the
    /// downloads go to a temporary folder.
    void Open(const std::filesystem::path& home);

    PreferenceStore& GetPreferences() { return preferences; }
    const std::filesystem::path& DataFolder() const { return dataFolder; }

private:
    int Order() const override { return 1000; }  // Others may still save while they shut down.
    /// A phone may end the game without a word, so the changes are written a second after the first of them, in
    /// one write; losing the focus writes them at once, and so does quitting.
    void OnFrameEnd() override;
    void OnShutDown() override { preferences.Flush(); }

    PreferenceStore preferences;
    std::filesystem::path dataFolder;
    std::optional<TemporaryFolder> runFolder;
    std::optional<double> changedAt;  ///< Unscaled time, in seconds, at which unsaved changes were first seen.
    double writeDelay = WriteDelay;   ///< Seconds.
};

/// Lets a write past the file size limit, such as `ulimit -f` sets, fail with EFBIG, so that a failed save keeps the
/// old file, where the signal would end the game. A storage does this as it is made; the game does it before its window
/// opens, whose graphics driver writes a cache of its own. A handler, unlike an ignored signal, is not handed to the
/// programs that the game starts.
void SurviveFileSizeLimit();

/// Where the running world may keep files.
const std::filesystem::path& PersistentDataFolder();

}
