/*
 * Describes the ad records to the engine and answers simple questions about a configuration's
 * links. The handler uses Lists to decide which cached ads may stay, and PresentLinks to see
 * whether there is anything to show.
 */
#include "ads/tiles/remote_ad_records.h"

#include <algorithm>

namespace Tolmark::Tools {

void Describe(engine::EnumBuilder<RemoteAdFormat>& type) {
    // A new format needs an entry here and a case in FormatName, or it would go by the name
    // Unknown.
    for (const auto format : {RemoteAdFormat::Unknown, RemoteAdFormat::Image, RemoteAdFormat::Video}) {
        type.Value(FormatName(format), format);
    }
}

std::string_view FormatName(RemoteAdFormat format) {
    switch (format) {
        case RemoteAdFormat::Image: return "Image";
        case RemoteAdFormat::Video: return "Video";
        // Also covers a stored number that matches no format.
        default: return "Unknown";
    }
}

void RemoteAdLink::Describe(engine::TypeBuilder<RemoteAdLink>& type) {
    type.Field("title", &RemoteAdLink::title)
        .Field("landingPageURL", &RemoteAdLink::landingPageURL)
        .Field("dataURL", &RemoteAdLink::dataURL);
}

void RemoteAdsConfiguration::Describe(engine::TypeBuilder<RemoteAdsConfiguration>& type) {
    type.Field("customer", &RemoteAdsConfiguration::customer).Field("links", &RemoteAdsConfiguration::links);
}

std::vector<RemoteAdLink> RemoteAdsConfiguration::PresentLinks() const {
    std::vector<RemoteAdLink> present;
    for (const auto& link : links) {
        // Repeated links are kept, in their order.
        if (link) present.push_back(*link);
    }
    return present;
}

bool RemoteAdsConfiguration::Lists(const std::string& dataUrl) const {
    // Compares the whole URL exactly, so a changed query string makes it a different ad.
    return std::ranges::any_of(links, [&](const auto& link) { return link && link->dataURL == dataUrl; });
}

void RemoteCachedAdInfo::Describe(engine::TypeBuilder<RemoteCachedAdInfo>& type) {
    type.Field("fileName", &RemoteCachedAdInfo::fileName)
        .Field("creationDate", &RemoteCachedAdInfo::creationDate)
        .Field("format", &RemoteCachedAdInfo::format)
        .Field("adLink", &RemoteCachedAdInfo::adLink);
}

}
