// Put in front of the sound library, this alcOpenDevice fails as a device that is there but taken does. It says why
// where the library would, and meanwhile another thread writes to standard error, as the game's threads may.
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <AL/alc.h>

ALC_API ALCdevice* ALC_APIENTRY alcOpenDevice(const ALCchar*) {
    std::thread([] { std::fputs("A line of another thread\n", stderr); }).join();

    const char* logFile = std::getenv("ALSOFT_LOGFILE");
    std::FILE* log = logFile && *logFile ? std::fopen(logFile, "a") : nullptr;
    std::fputs("AL lib: (EE) ALCplaybackAlsa_open: Could not open playback device 'default': Device or resource busy\n",
               log ? log : stderr);
    if (log) std::fclose(log);
    return nullptr;
}
