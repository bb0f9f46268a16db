#pragma once

#include <array>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/video/video_frame.h"

namespace engine {

/// Decodes the pictures of one video on a thread of its own, a few frames ahead of their use. It opens MP4,
/// QuickTime, Matroska, WebM and AVI, and nothing that a file refers to.
class VideoDecoder {
public:
    enum class Status { Decoding, Ended, Failed };

    /// `source` is a path, "file://" and a path, or a web address. Larger pictures are scaled down to `maxSize`.
    VideoDecoder(std::string source, glm::ivec2 maxSize, bool loop);

    /// Exchanges `frame` for the latest picture that is due at `time`, if there is one. Never waits.
    bool TakeFrame(double time, VideoFrame& frame);

    /// Whether a picture is waiting, due or not.
    bool HasFrame() const;

    /// `Decoding` until every picture has been taken.
    Status GetStatus() const;

    /// Why it failed.
    std::string Error() const;

private:
    void Run(const std::stop_token& stop, const std::string& source, glm::ivec2 maxSize, bool loop);
    void Deliver(const std::stop_token& stop, VideoFrame& frame);

    mutable std::mutex mutex;
    std::condition_variable_any hasRoom;
    std::array<VideoFrame, 2> queue;  ///< Oldest first. Buffers are swapped in and out, never copied.
    size_t queued = 0;
    Status status = Status::Decoding;
    std::string error;
    std::jthread thread;  ///< Last, so that it has stopped before the rest goes.
};

/// Why the video cannot be played, if its container or its codec does not open; nothing if they do. It reads the
/// head of the file, and waits for that. Throws where the fault is not the video's: the machine has no FFmpeg, the file
/// cannot be opened now (`VideoSourceError`, say too many files are open), or memory runs out.
std::optional<std::string> WhyVideoCannotPlay(const std::string& source);

}
