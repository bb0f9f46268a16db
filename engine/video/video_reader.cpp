/*
 * Reads one video through FFmpeg and yields its pictures as RGBA with steadily rising times.
 * `Open` must come first: it opens the input, the container on top of it, and then the codec.
 * `Read` asks the codec for a picture and feeds it packets until one comes out, then scales it and
 * works out its time. `Rewind` starts another pass whose times continue from the last. Failures
 * surface as exceptions from `Check`, and a stop request interrupts blocking input.
 */
#include "engine/video/video_reader.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// The readers of .mp4 and .mov, of .mkv and .webm, and of .avi. The content decides, not the file's name.
constexpr const char* Containers = "mov,matroska,avi";
constexpr std::string_view FileScheme = "file://";
// As text, because FFmpeg's option dictionaries hold strings.
constexpr const char* StallMicroseconds = "15000000";
// A limit on the area, not on either side, so an upright picture of 2304 by 4096 passes as well.
constexpr int64_t MaxSourcePixels = 4096 * 2304;

/// The scaler's vector code may write this far past the end of a row.
constexpr size_t ScalerOverrun = 64;

class Options {
public:
    // The opening functions take out the options they know and leave the rest in the dictionary,
    // which still has to be freed.
    ~Options() { FFmpeg::Get().av_dict_free(&entries); }
    void Set(const char* key, const char* value) { FFmpeg::Get().av_dict_set(&entries, key, value, 0); }

    AVDictionary* entries = nullptr;
};

// Called when a container asks for a further file, which thereby fails to open. The main input is
// not affected, as it is already open by then.
int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
    return AVERROR(EPERM);
}

// FFmpeg polls this while it waits for input; a nonzero answer makes the waiting call fail. The
// token is the reader's own member, so the reader must stay in place while it is open.
int IsStopRequested(void* token) {
    return static_cast<std::stop_token*>(token)->stop_requested();
}

}

// Also runs after a failed `Open`, since all these functions accept null. The container does not
// close an input that was given to it, so `input` is closed separately, and after its user.
VideoReader::~VideoReader() {
    ffmpeg.sws_freeContext(scaler);
    ffmpeg.av_frame_free(&picture);
    ffmpeg.av_packet_free(&packet);
    ffmpeg.avcodec_free_context(&codec);
    ffmpeg.avformat_close_input(&container);
    ffmpeg.avio_closep(&input);
}

void VideoReader::Open(const std::string& source) {
    OpenContainer(source);
    OpenCodec();
}

void VideoReader::OpenContainer(const std::string& source) {
    // Whatever is not a web address is a path, so that none of FFmpeg's other protocols can be named.
    const bool isWeb = source.starts_with("http://") || source.starts_with("https://");
    const std::string url =
        isWeb ? source : "file:" + source.substr(source.starts_with(FileScheme) ? FileScheme.size() : 0);
    const AVIOInterruptCB interrupt{IsStopRequested, &stop};

    Options transport;
    transport.Set("protocol_whitelist", isWeb ? "http,https,tcp,tls" : "file");
    transport.Set("tls_verify", "1");
    transport.Set("rw_timeout", StallMicroseconds);
    // Say too many files are open, or the network is down: the video may yet play later.
    Check<VideoSourceError>(ffmpeg.avio_open2(&input, url.c_str(), AVIO_FLAG_READ, &interrupt, &transport.entries));

    container = ffmpeg.avformat_alloc_context();
    if (!container) throw std::bad_alloc();
    // With the input already set, `avformat_open_input` opens nothing itself, which is why its URL
    // is empty. If it fails, it frees the container and nulls the pointer, while `input` remains
    // ours to close.
    container->pb = input;
    container->io_open = RefuseToOpen;
    container->interrupt_callback = interrupt;
    Options format;
    format.Set("format_whitelist", Containers);
    Check(ffmpeg.avformat_open_input(&container, "", nullptr, &format.entries));
}

void VideoReader::OpenCodec() {
    const AVCodec* decoder = nullptr;
    const int index = ffmpeg.av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    // Negative values are errors, so this must come before the index is used.
    Check(index);
    stream = container->streams[index];

    codec = ffmpeg.avcodec_alloc_context3(decoder);
    packet = ffmpeg.av_packet_alloc();
    picture = ffmpeg.av_frame_alloc();
    if (!codec || !packet || !picture) throw std::bad_alloc();
    Check(ffmpeg.avcodec_parameters_to_context(codec, stream->codecpar));
    // This and the size limit must be set before the codec is opened.
    codec->thread_count = 1;
    codec->max_pixels = MaxSourcePixels;
    Check(ffmpeg.avcodec_open2(codec, decoder, nullptr));
}

bool VideoReader::Read(VideoFrame& frame, glm::ivec2 maxSize) {
    while (!stop.stop_requested()) {
        const int result = ffmpeg.avcodec_receive_frame(codec, picture);
        if (result == AVERROR(EAGAIN)) {
            FeedCodec();
        } else if (result == AVERROR_EOF) {
            // Without this, a looping video that yields no pictures would rewind forever.
            if (firstStamp == AV_NOPTS_VALUE) throw std::runtime_error("The video holds no picture");
            return false;
        } else {
            Check(result);
            Convert(frame, maxSize);
            frame.time = TimeOfPicture();
            return true;
        }
    }
    return false;
}

void VideoReader::Rewind() {
    Check(ffmpeg.av_seek_frame(container, stream->index, firstStamp, AVSEEK_FLAG_BACKWARD));
    // The codec was drained at the end of the pass and would go on reporting the end without a
    // flush.
    ffmpeg.avcodec_flush_buffers(codec);
    firstStamp = AV_NOPTS_VALUE;
    // The new pass begins one step after the last picture: after 9.96 at a step of 0.04, it starts
    // at 10.0.
    passStart = lastTime + lastStep;
}

// Called only when the codec has asked for input, so it has room for a packet. Packets of other
// streams are skipped.
void VideoReader::FeedCodec() {
    const int read = ffmpeg.av_read_frame(container, packet);
    // An empty packet tells the codec that no more will come. It then gives out the pictures it
    // still holds, and after them the end that `Read` waits for.
    if (read == AVERROR_EOF) return Check(ffmpeg.avcodec_send_packet(codec, nullptr));
    Check(read);
    const int sent = packet->stream_index == stream->index ? ffmpeg.avcodec_send_packet(codec, packet) : 0;
    ffmpeg.av_packet_unref(packet);
    // One damaged picture need not end the video.
    if (sent != AVERROR_INVALIDDATA) Check(sent);
}

void VideoReader::Convert(VideoFrame& frame, glm::ivec2 maxSize) {
    // The smallest ratio keeps the proportions, and 1.0 prevents enlarging: 1920 by 1080 within
    // 960 by 960 gives 0.5, thus 960 by 540. Very narrow pictures keep at least one pixel.
    const double factor = std::min({1.0, double(maxSize.x) / picture->width, double(maxSize.y) / picture->height});
    frame.size = {std::max(1, int(picture->width * factor)), std::max(1, int(picture->height * factor))};
    frame.pixels.resize(size_t{4} * frame.size.x * frame.size.y + ScalerOverrun);

    // Reuses the scaler while sizes and format stay the same and replaces it when they change,
    // which can happen in mid-video.
    scaler = ffmpeg.sws_getCachedContext(scaler, picture->width, picture->height, AVPixelFormat(picture->format),
                                         frame.size.x, frame.size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr,
                                         nullptr);
    if (!scaler) throw std::runtime_error("The video's pixel format is not supported");
    uint8_t* const planes[4] = {frame.pixels.data()};
    const int strides[4] = {4 * frame.size.x};
    ffmpeg.sws_scale(scaler, picture->data, picture->linesize, 0, picture->height, planes, strides);
}

// The first picture of a pass defines its zero, whatever its stamp. With stamps in milliseconds,
// 1000 and 1040 give 0 and 0.04; a missing third stamp repeats the step and gives 0.08.
double VideoReader::TimeOfPicture() {
    const int64_t stamp = picture->best_effort_timestamp;
    if (firstStamp == AV_NOPTS_VALUE) {
        firstStamp = stamp == AV_NOPTS_VALUE ? 0 : stamp;
        return lastTime = passStart;
    }
    // Stamps may be missing or run backwards; such a picture follows at the pace of the last.
    const double stamped = passStart + (double(stamp) - double(firstStamp)) * av_q2d(stream->time_base);
    if (stamp != AV_NOPTS_VALUE && stamped > lastTime) lastStep = stamped - lastTime;
    return lastTime += lastStep;
}

// `Error` selects the exception type, so that callers can tell a source that cannot be opened from
// a faulty video. Positive results pass, as some functions return an index.
template <class Error>
void VideoReader::Check(int result) const {
    if (result >= 0) return;
    char message[AV_ERROR_MAX_STRING_SIZE] = {};
    ffmpeg.av_strerror(result, message, sizeof message);
    throw Error(message);
}

}
