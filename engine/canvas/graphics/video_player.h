#pragma once

#include <filesystem>
#include <memory>

#include "engine/canvas/graphics/image.h"
#include "engine/video/video_frame.h"

namespace engine {

class VideoDecoder;
template <class Enum>
class EnumBuilder;

/// A video file among the game's data.
class VideoClip final : public Asset {
public:
    static std::unique_ptr<Asset> Import(const std::filesystem::path& file, const std::string& key);

    std::filesystem::path file;
};

/// A texture that a video is drawn into. It takes the size of the video.
class RenderTexture final : public Texture {};

enum class VideoSource { Clip, Url };
void Describe(EnumBuilder<VideoSource>& type);

/// Plays the pictures of a clip or a URL, without sound, in unscaled time. It never holds up a frame; a video that
/// cannot be played costs one warning.
class VideoPlayer final : public Component {
public:
    static void Describe(TypeBuilder<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    /// From the start, unless it is playing. A hidden player starts when it is shown, and starts anew each time.
    void Play();
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    /// The one that was set or else the player's own, so that instances of one template do not share a picture.
    Ref<RenderTexture> TargetTexture();
    void SetTargetTexture(Ref<RenderTexture> texture) { targetTexture = std::move(texture); }

    // These three are read by `Play`.
    VideoSource source = VideoSource::Clip;
    Ref<VideoClip> clip;
    std::string url;  ///< A path, "file://" and a path, or a web address.

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame(float dt) override;
    std::string Location() const;

    Ref<RenderTexture> targetTexture;
    Ref<RawImage> targetImage;  ///< Is given the target texture at creation; the object's own if none is set.
    bool playOnCreate = true;
    bool loop = true;
    int maxSide = 512;  ///< Pixels; larger videos are scaled down.

    bool isPlaying = false;
    int picturesShown = 0;
    double time = 0;
    RenderTexture ownTexture;
    VideoFrame frame;
    std::unique_ptr<VideoDecoder> decoder;
};

}
