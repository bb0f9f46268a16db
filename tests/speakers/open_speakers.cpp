// Opens the speakers as the game does, and quits; with status 1 if the setting of the sound library's log in the
// environment changed once threads may have started, as they have by the time the speakers open.
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_library_log.h"
#include "engine/core/world.h"

namespace {

std::optional<std::string> LogSetting() {
    const char* setting = std::getenv("ALSOFT_LOGFILE");
    return setting ? std::optional<std::string>(setting) : std::nullopt;
}

}

int main() {
    engine::SoundLibraryLog::TakeOpenAlLog();
    const std::optional<std::string> before = LogSetting();
    const engine::World world(1);
    engine::Use<engine::Mixer>().OpenSpeakers();
    return LogSetting() == before ? 0 : 1;
}
