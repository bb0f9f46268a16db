#pragma once

// Private to engine/video.

#include <stdexcept>
#include <stop_token>
#include <string>

#include "engine/video/ffmpeg.h"
#include "engine/video/video_frame.h"

namespace engine {

/// The source cannot be reached or read at this time, which says nothing of the video that it holds.
class VideoSourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the pictures of one video in order. Its calls block until `stop` is requested, and throw on failure.
class VideoReader {
public:
    explicit VideoReader(std::stop_token stop) : stop(std::move(stop)) {}
    ~VideoReader();
    VideoReader(const VideoReader&) = delete;
    VideoReader& operator=(const VideoReader&) = delete;

    void Open(const std::string& source);

    /// The next picture, scaled down to fit `maxSize`; false at the end.
    bool Read(VideoFrame& frame, glm::ivec2 maxSize);

    void Rewind();

private:
    void OpenContainer(const std::string& source);
    void OpenCodec();
    void FeedCodec();
    void Convert(VideoFrame& frame, glm::ivec2 maxSize);
    double TimeOfPicture();
    /// Throws `Error` with FFmpeg's words for a failure.
    template <class Error = std::runtime_error>
    void Check(int result) const;

    const FFmpeg& ffmpeg = FFmpeg::Get();
    std::stop_token stop;
    AVIOContext* input = nullptr;
    AVFormatContext* container = nullptr;
    AVStream* stream = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* picture = nullptr;
    SwsContext* scaler = nullptr;

    int64_t firstStamp = AV_NOPTS_VALUE;  ///< Of this pass through the video.
    double passStart = 0;
    double lastTime = 0;
    double lastStep = 1.0 / 30;
};

}
