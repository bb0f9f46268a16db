#pragma once

#include <string>
#include <vector>

namespace engine {

/// What OpenAL and ALSA below it say, which they would write to standard error: OpenAL writes its log into a file of
/// ours, and ALSA calls a handler of ours. What they say once a device is open, on any thread, goes to the log as
/// warnings; what a log gathered and nobody took, as details.
///
/// For as long as it lives, gathers what the libraries say on this thread, which is the main one, while a device
/// opens.
class SoundLibraryLog {
public:
    /// Before any thread starts, as setting the environment needs, and so before the first call into OpenAL, which
    /// reads its settings then: where the user has chosen neither OpenAL's log file nor its level, OpenAL writes into a
    /// file of ours that has no name, which cannot outlive the game. The setting stays, since threads read the
    /// environment from then on; it names the file by /proc/self/fd, which the programs that the game starts are not
    /// handed.
    static void TakeOpenAlLog();

    SoundLibraryLog();
    SoundLibraryLog(const SoundLibraryLog&) = delete;
    SoundLibraryLog& operator=(const SoundLibraryLog&) = delete;
    /// Passes on as details what was not taken.
    ~SoundLibraryLog();

    /// The lines so far, ALSA's before OpenAL's, as they would have been written.
    std::vector<std::string> Take();
    /// Whether ALSA spoke while it has no card: then there is no device to open, unless a sound server would have
    /// been used, in which case ALSA is not asked.
    bool HasFoundNoCard() const;

    /// The lines that OpenAL wrote since, from any of its threads, go to the log as warnings.
    static void PassOnLater();
};

}
