// Opens the speakers as the game does, and quits; with status 1 if a program that it started would find the setting
// of the sound library's log in its environment.
#include <cstdlib>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_library_log.h"
#include "engine/core/world.h"

int main() {
    engine::SoundLibraryLog::TakeOpenAlLog();
    const engine::World world(1);
    engine::Use<engine::Mixer>().OpenSpeakers();
    return std::getenv("ALSOFT_LOGFILE") ? 1 : 0;
}
