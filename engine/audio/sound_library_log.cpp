#include "engine/audio/sound_library_log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Gathering {
    std::mutex mutex;
    std::optional<std::thread::id> thread;  ///< The one whose lines are gathered, while a log lives.
    std::vector<std::string> alsaLines;
    bool hasAlsaSpoken = false;  ///< On that thread, since the log was made.
    int openAlFile = -1;         ///< Read from where it was last read; -1 where OpenAL writes elsewhere.
    std::string unfinished;      ///< The start of a line that OpenAL is still writing.
};

Gathering& Shared() {
    static auto* gathering = new Gathering;  // Never destroyed: the libraries' threads may speak at the exit.
    return *gathering;
}

/// In ALSA's own words, as its default handler would write them.
__attribute__((format(printf, 5, 6))) void HearAlsa(const char* file, int line, const char* function, int error,
                                                    const char* format, ...) {
    char message[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    std::string text = fmt::format("ALSA lib {}:{}:({}) {}", file, line, function, message);
    if (error != 0) text += fmt::format(": {}", snd_strerror(error));

    Gathering& gathering = Shared();
    {
        const std::lock_guard lock(gathering.mutex);
        if (gathering.thread == std::this_thread::get_id()) {
            gathering.alsaLines.push_back(std::move(text));
            gathering.hasAlsaSpoken = true;
            return;
        }
    }
    LogWarning("{}", text);
}

/// Each line that OpenAL has finished since the last call.
std::vector<std::string> ReadOpenAl(Gathering& gathering) {
    std::vector<std::string> lines;
    if (gathering.openAlFile < 0) return lines;
    char bytes[4096];
    for (ssize_t count; (count = read(gathering.openAlFile, bytes, sizeof bytes)) > 0;) {
        gathering.unfinished.append(bytes, count);
    }
    // What has been read takes no memory any more, however long the game runs; OpenAL writes on at its offset.
    const off_t read = lseek(gathering.openAlFile, 0, SEEK_CUR);
    if (read > 0) fallocate(gathering.openAlFile, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, read);
    for (std::size_t end; (end = gathering.unfinished.find('\n')) != std::string::npos;) {
        lines.push_back(gathering.unfinished.substr(0, end));
        gathering.unfinished.erase(0, end + 1);
    }
    return lines;
}

}

void SoundLibraryLog::TakeOpenAlLog() {
    Gathering& gathering = Shared();
    if (gathering.openAlFile >= 0 || std::getenv("ALSOFT_LOGFILE") || std::getenv("ALSOFT_LOGLEVEL")) return;
    const int file = memfd_create("sound-library-log", MFD_CLOEXEC);
    if (file < 0) return;
    if (setenv("ALSOFT_LOGFILE", fmt::format("/proc/self/fd/{}", file).c_str(), 0) != 0) {
        close(file);
        return;
    }
    gathering.openAlFile = file;
}

SoundLibraryLog::SoundLibraryLog() {
    Gathering& gathering = Shared();
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(HearAlsa); });
    const std::lock_guard lock(gathering.mutex);
    gathering.thread = std::this_thread::get_id();
    gathering.hasAlsaSpoken = false;
}

SoundLibraryLog::~SoundLibraryLog() {
    {
        const std::lock_guard lock(Shared().mutex);
        Shared().thread.reset();
    }
    for (const std::string& line : Take()) LogDetail("{}", line);
}

std::vector<std::string> SoundLibraryLog::Take() {
    Gathering& gathering = Shared();
    const std::lock_guard lock(gathering.mutex);
    std::vector<std::string> lines = std::exchange(gathering.alsaLines, {});
    for (std::string& line : ReadOpenAl(gathering)) lines.push_back(std::move(line));
    return lines;
}

bool SoundLibraryLog::HasFoundNoCard() const {
    {
        const std::lock_guard lock(Shared().mutex);
        if (!Shared().hasAlsaSpoken) return false;
    }
    int card = -1;
    return snd_card_next(&card) < 0 || card < 0;
}

void SoundLibraryLog::PassOnLater() {
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(Shared().mutex);
        lines = ReadOpenAl(Shared());
    }
    for (const std::string& line : lines) LogWarning("{}", line);
}

}
