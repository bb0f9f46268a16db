#pragma once

// Private to engine/video.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {

/// FFmpeg's functions, looked up at run time. A distribution's FFmpeg pulls in over a hundred libraries, and linking
/// it would make every start of the game pay for them in time and memory, video or not.
class FFmpeg {
public:
    /// Loads the libraries at the first call. Throws if they are missing.
    static const FFmpeg& Get();

private:
    FFmpeg() = default;
    static void* Open(const char* library);
    static void* Find(void* library, const char* name);

    // A look-up also searches a library's dependencies, which covers libavcodec and libavutil.
    void* format = Open("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
    void* scale = Open("libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR));

public:
// NOLINTBEGIN(bugprone-macro-parentheses): the second argument names the member
#define FFMPEG_FUNCTION(library, name) \
    decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(library, #name))
    // NOLINTEND(bugprone-macro-parentheses)
    FFMPEG_FUNCTION(format, av_dict_free);
    FFMPEG_FUNCTION(format, av_dict_set);
    FFMPEG_FUNCTION(format, av_find_best_stream);
    FFMPEG_FUNCTION(format, av_frame_alloc);
    FFMPEG_FUNCTION(format, av_frame_free);
    FFMPEG_FUNCTION(format, av_log_set_level);
    FFMPEG_FUNCTION(format, av_packet_alloc);
    FFMPEG_FUNCTION(format, av_packet_free);
    FFMPEG_FUNCTION(format, av_packet_unref);
    FFMPEG_FUNCTION(format, av_read_frame);
    FFMPEG_FUNCTION(format, av_seek_frame);
    FFMPEG_FUNCTION(format, av_strerror);
    FFMPEG_FUNCTION(format, avcodec_alloc_context3);
    FFMPEG_FUNCTION(format, avcodec_flush_buffers);
    FFMPEG_FUNCTION(format, avcodec_free_context);
    FFMPEG_FUNCTION(format, avcodec_open2);
    FFMPEG_FUNCTION(format, avcodec_parameters_to_context);
    FFMPEG_FUNCTION(format, avcodec_receive_frame);
    FFMPEG_FUNCTION(format, avcodec_send_packet);
    FFMPEG_FUNCTION(format, avformat_alloc_context);
    FFMPEG_FUNCTION(format, avformat_close_input);
    FFMPEG_FUNCTION(format, avformat_open_input);
    FFMPEG_FUNCTION(format, avio_closep);
    FFMPEG_FUNCTION(format, avio_open2);
    FFMPEG_FUNCTION(scale, sws_freeContext);
    FFMPEG_FUNCTION(scale, sws_getCachedContext);
    FFMPEG_FUNCTION(scale, sws_scale);
#undef FFMPEG_FUNCTION
};

}
