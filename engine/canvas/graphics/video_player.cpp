/*
 * Shows the pictures of a video in a texture as time passes. `Play` only raises a flag; the next
 * `OnFrame` makes the decoder, and later ones advance the time, copy the picture that is due and
 * stop once decoding is over. The flag and the decoder are separate, so that a player can lose its
 * decoder and still be meant to play.
 */
#include "engine/canvas/graphics/video_player.h"

#include "engine/core/clock.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_builder.h"
#include "engine/video/video_decoder.h"

namespace engine {

// Only the path is kept; the file is not opened here.
std::unique_ptr<Asset> VideoClip::Import(const std::filesystem::path& file, const std::string&) {
    auto clip = std::make_unique<VideoClip>();
    clip->file = file;
    return clip;
}

void Describe(EnumBuilder<VideoSource>& type) {
    type.Value("Clip", VideoSource::Clip).Value("Url", VideoSource::Url);
}

void VideoPlayer::Describe(TypeBuilder<VideoPlayer>& type) {
    type.Field("source", &VideoPlayer::source)
        .Field("clip", &VideoPlayer::clip)
        .Field("url", &VideoPlayer::url)
        .Field("targetTexture", &VideoPlayer::targetTexture, &VideoPlayer::SetTargetTexture)
        .Field("targetImage", &VideoPlayer::targetImage)
        .Field("playOnCreate", &VideoPlayer::playOnCreate)
        .Field("loop", &VideoPlayer::loop)
        .Field("maxSide", &VideoPlayer::maxSide)
        .State("isPlaying", &VideoPlayer::isPlaying)
        .State("picturesShown", &VideoPlayer::picturesShown)
        .Method("Play", &VideoPlayer::Play)
        .Method("Stop", &VideoPlayer::Stop);
}

// Both are defined here because the header only declares `VideoDecoder`, and a `unique_ptr` needs
// the whole type to destroy it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

// A decoder that is already running is left alone, so a changed source takes effect only once that
// decoder has been dropped.
void VideoPlayer::Play() {
    isPlaying = !Location().empty();
}

void VideoPlayer::Stop() {
    isPlaying = false;
    decoder.reset();
}

Ref<RenderTexture> VideoPlayer::TargetTexture() {
    return targetTexture ? targetTexture : ownTexture;
}

void VideoPlayer::OnCreate() {
    if (!targetImage) targetImage = Owner().GetComponent<RawImage>();
    if (targetImage) targetImage->SetTexture(TargetTexture());
    if (playOnCreate) Play();
}

// `isPlaying` stays as it is, so the next `OnFrame` makes a new decoder and begins again at time
// 0.
void VideoPlayer::OnDisable() {
    decoder.reset();
}

void VideoPlayer::OnFrame(float) {
    if (!isPlaying) return;
    if (!decoder) {
        decoder = std::make_unique<VideoDecoder>(Location(), glm::ivec2(std::clamp(maxSide, 1, MaxTextureSide)), loop);
        time = 0;
    }
    // Time waits for a decoder that is starting or has fallen behind, so that nothing has to be raced through.
    if (decoder->HasFrame()) time += Time().UnscaledDelta();
    if (decoder->TakeFrame(time, frame)) {
        TargetTexture()->SetPixels(frame.size, frame.pixels);
        ++picturesShown;
    }

    // `Stop` destroys the decoder, so the error has to be read before it. It also clears
    // `isPlaying`, which keeps the warning from coming back in the next frame.
    const VideoDecoder::Status status = decoder->GetStatus();
    if (status == VideoDecoder::Status::Failed)
        LogWarning("The video of \"{}\" cannot be played: {}", Name(), decoder->Error());
    if (status != VideoDecoder::Status::Decoding) Stop();
}

std::string VideoPlayer::Location() const {
    if (source == VideoSource::Url) return url;
    return clip ? clip->file.string() : "";
}

}
