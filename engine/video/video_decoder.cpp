/*
 * Runs a `VideoReader` on a background thread and hands its pictures over through a queue of two.
 * `Run` blocks in `Deliver` while the queue is full, until `TakeFrame` makes room or a stop is
 * requested. One mutex guards the queue, the status and the error.
 */
#include "engine/video/video_decoder.h"

#include <algorithm>

#include "engine/video/video_reader.h"

namespace engine {

VideoDecoder::VideoDecoder(std::string source, glm::ivec2 maxSize, bool loop)
    : thread([this, source = std::move(source), maxSize, loop](const std::stop_token& stop) {
          Run(stop, source, maxSize, loop);
      }) {}

bool VideoDecoder::TakeFrame(double time, VideoFrame& frame) {
    const std::scoped_lock lock(mutex);
    bool taken = false;
    // With pictures at 1.00 and 1.04 and a time of 1.05, both leave the queue and the caller keeps
    // the second. Rotating moves the buffer received in exchange behind those still waiting, where
    // `Deliver` fills it next.
    for (; queued > 0 && queue.front().time <= time; --queued) {
        std::swap(frame, queue.front());
        std::ranges::rotate(queue, queue.begin() + 1);
        taken = true;
    }
    if (taken) hasRoom.notify_one();
    return taken;
}

bool VideoDecoder::HasFrame() const {
    const std::scoped_lock lock(mutex);
    return queued > 0;
}

VideoDecoder::Status VideoDecoder::GetStatus() const {
    const std::scoped_lock lock(mutex);
    // The thread may have ended or failed while pictures still wait, so these come first.
    return queued > 0 ? Status::Decoding : status;
}

std::string VideoDecoder::Error() const {
    const std::scoped_lock lock(mutex);
    return error;
}

void VideoDecoder::Run(const std::stop_token& stop, const std::string& source, glm::ivec2 maxSize, bool loop) {
    try {
        VideoReader reader(stop);
        reader.Open(source);
        VideoFrame frame;
        while (true) {
            while (reader.Read(frame, maxSize)) Deliver(stop, frame);
            if (!loop || stop.stop_requested()) break;
            reader.Rewind();
        }
        const std::scoped_lock lock(mutex);
        status = Status::Ended;
    } catch (const std::exception& failure) {
        const std::scoped_lock lock(mutex);
        status = Status::Failed;
        error = failure.what();
    }
}

std::optional<std::string> WhyVideoCannotPlay(const std::string& source) {
    // Outside the `try`, so that missing libraries throw instead of being reported as the video's
    // fault.
    FFmpeg::Get();
    try {
        VideoReader reader{std::stop_token()};
        reader.Open(source);
        return std::nullopt;
    } catch (const VideoSourceError&) {
        throw;
    } catch (const std::bad_alloc&) {
        // `std::bad_alloc` is a `std::exception` too, so it must be caught before the last
        // handler.
        throw;
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

void VideoDecoder::Deliver(const std::stop_token& stop, VideoFrame& frame) {
    std::unique_lock lock(mutex);
    // If a stop ends the wait while the queue is full, the picture is dropped.
    if (hasRoom.wait(lock, stop, [this] { return queued < queue.size(); })) std::swap(queue[queued++], frame);
}

}
