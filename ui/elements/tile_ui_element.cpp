/*
 * Shows a pressable tile's title and lays it out for right-to-left or left-to-right text; the
 * video tile gives one texture to both a player and a raw image. Creation writes the title and
 * then the layout, and later changes of direction work from the placement stored at the first
 * layout.
 */
#include "ui/elements/tile_ui_element.h"

namespace Tolmark::Tools {

void TileUIElement::Describe(engine::TypeBuilder<TileUIElement>& type) {
    DescribeTitle(type.Base<BaseDynamicUIElement>());
    type.Field("titleContainer", &TileUIElement::titleContainer)
        .Field("button", &TileUIElement::button)
        .Field("isRTL", &TileUIElement::isRTL, &TileUIElement::SetIsRTL);
}

void TileUIElement::SetIsRTL(bool value) {
    isRTL = value;
    UpdateRTLState();
}

void TileUIElement::OnCreate() {
    BaseDynamicUIElement::OnCreate();
    ShowLocalizedTitle();
    // Written second so that a stored plain title replaces the localized one; if it is empty, the
    // localized text stays.
    ShowPlainTitle();
    UpdateRTLState();
}

void TileUIElement::Initialize() {
    if (button) button->onClick.AddListener(PressHandler());
}

void TileUIElement::CleanUp() {
    if (button) button->onClick.RemoveListener(PressHandler());
}

void TileUIElement::UpdateRTLState() {
    if (!titleText || !titleContainer) return;
    engine::RectTransform& box = *titleContainer;
    // Captured once, before the first change, since mirroring the current values would flip the
    // box back on a second call.
    if (!initialTitleContainer) {
        initialTitleContainer = {box.AnchoredPosition(), box.AnchorMin(), box.AnchorMax(), box.Pivot()};
    }

    // The stored placement is the right-to-left one, so left-to-right gets its mirror image.
    // Anchors and pivot are fractions, so an x of 1 becomes 0; the position is an offset, so -20
    // becomes 20.
    const auto mirrored = [&](engine::Vector2 point, float width) {
        return isRTL ? point : engine::Vector2(width - point.x, point.y);
    };
    box.SetAnchoredPosition(mirrored(initialTitleContainer->position, 0));
    box.SetAnchorMin(mirrored(initialTitleContainer->anchorMin, 1));
    box.SetAnchorMax(mirrored(initialTitleContainer->anchorMax, 1));
    box.SetPivot(mirrored(initialTitleContainer->pivot, 1));
    titleText->SetAlignment(isRTL ? engine::TextAlignment::Right : engine::TextAlignment::Left);
}

void VideoTileUIElement::Describe(engine::TypeBuilder<VideoTileUIElement>& type) {
    using Self = VideoTileUIElement;
    type.Base<TileUIElement>()
        .Field("iconRawImage", &Self::iconRawImage)
        .Field("videoPlayer", &Self::videoPlayer)
        .Method("IconTexture", &Self::SetIconTexture)
        .Method("VideoClip", &Self::SetVideoClip)
        .Method("VideoURL", &Self::SetVideoURL);
}

engine::Ref<engine::RenderTexture> VideoTileUIElement::IconTexture() const {
    return engine::Ref<engine::RenderTexture>::Cast(iconRawImage->GetTexture());
}

void VideoTileUIElement::SetIconTexture(engine::Ref<engine::RenderTexture> value) {
    iconRawImage->SetTexture(value);
    videoPlayer->SetTargetTexture(value);
}

void VideoTileUIElement::PlayFrom(engine::VideoSource source, engine::Ref<engine::VideoClip> clip,
                                  const std::string& url) {
    videoPlayer->Stop();
    videoPlayer->source = source;
    videoPlayer->clip = clip;
    videoPlayer->url = url;
    videoPlayer->Play();
}

}
