#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/graphics/image.h"
#include "engine/core/type_builder.h"

namespace Tolmark::Tools {

/// Stored by number.
enum class RemoteAdFormat { Unknown = 0, Image = 1, Video = 2 };
void Describe(engine::EnumBuilder<RemoteAdFormat>& type);

std::string_view FormatName(RemoteAdFormat format);

struct RemoteAdLink {
    static void Describe(engine::TypeBuilder<RemoteAdLink>& type);

    std::string title;
    std::optional<std::string> landingPageURL;
    std::string dataURL;  ///< The media file; it identifies the ad.
};

/// The value of the ads' configuration key.
struct RemoteAdsConfiguration {
    static void Describe(engine::TypeBuilder<RemoteAdsConfiguration>& type);

    /// The links without the absent entries.
    std::vector<RemoteAdLink> PresentLinks() const;
    bool Lists(const std::string& dataUrl) const;

    std::string customer;
    std::vector<std::optional<RemoteAdLink>> links;
};

/// What the preference store holds for each cached ad.
struct RemoteCachedAdInfo {
    static void Describe(engine::TypeBuilder<RemoteCachedAdInfo>& type);

    std::string fileName;
    std::int64_t creationDate = 0;  ///< Unix time in seconds.
    RemoteAdFormat format = RemoteAdFormat::Unknown;
    RemoteAdLink adLink;  ///< As it was when the ad was cached.
};

/// An ad that is ready for a tile. Copies share the picture, which lasts as long as any of them.
struct RemoteLoadedAd {
    bool IsImage() const { return format == RemoteAdFormat::Image && (texture || sprite); }
    bool IsVideo() const { return format == RemoteAdFormat::Video && !videoUrl.empty(); }

    RemoteAdLink adLink;
    RemoteAdFormat format = RemoteAdFormat::Unknown;
    std::shared_ptr<engine::Texture> texture;
    engine::Ref<engine::Sprite> sprite;
    std::string videoUrl;
};

}
