#pragma once

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/video_player.h"
#include "ui/elements/base_dynamic_ui_element.h"
#include "ui/elements/element_title.h"

namespace Tolmark::Tools {

/// A card to press, with a picture and a title.
class TileUIElement : public BaseDynamicUIElement, public ElementTitle, public ILocalizedUIElement {
public:
    static void Describe(engine::TypeBuilder<TileUIElement>& type);

    bool IsRTL() const { return isRTL; }
    void SetIsRTL(bool value) override;

protected:
    void OnCreate() override;

private:
    struct Placement {
        engine::Vector2 position, anchorMin, anchorMax, pivot;
    };

    void Initialize() override;
    void CleanUp() override;
    void UpdateRTLState();

    /// Each anchor is mirrored by itself, so the two should share their x.
    engine::Ref<engine::RectTransform> titleContainer;
    engine::Ref<engine::Button> button;
    bool isRTL = true;

    std::optional<Placement> initialTitleContainer;
};

/// A tile whose picture is a video. The player and the raw image are required.
class VideoTileUIElement final : public TileUIElement {
public:
    static void Describe(engine::TypeBuilder<VideoTileUIElement>& type);

    engine::Ref<engine::RenderTexture> IconTexture() const;
    void SetIconTexture(engine::Ref<engine::RenderTexture> value);

    // Setting either source clears the other, and plays from the start.
    engine::Ref<engine::VideoClip> VideoClip() const { return videoPlayer ? videoPlayer->clip : nullptr; }
    void SetVideoClip(engine::Ref<engine::VideoClip> value) { PlayFrom(engine::VideoSource::Clip, value, ""); }
    const std::string& VideoURL() const { return videoPlayer->url; }
    void SetVideoURL(const std::string& value) { PlayFrom(engine::VideoSource::Url, nullptr, value); }

private:
    void PlayFrom(engine::VideoSource source, engine::Ref<engine::VideoClip> clip, const std::string& url);

    engine::Ref<engine::RawImage> iconRawImage;
    engine::Ref<engine::VideoPlayer> videoPlayer;
};

}
