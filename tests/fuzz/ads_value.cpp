// The input is the value of the ads' configuration key.

#include <algorithm>

#include "ads/tiles/remote_ads_handler.h"
#include "engine/assets/record_json.h"
#include "tests/fuzz/fuzz.h"

namespace fuzz {

using namespace Tolmark::Tools;

// The run comes first, because it holds the world for the rest and counts errors from its
// construction on.
void Check(std::string_view input) {
    Run run;
    ConfigurationKey key;
    key.UpdateValue(std::string(input));
    const auto handler = std::make_shared<RemoteAdsHandler>(key, 1, 1, "Ad_", false);

    const auto configuration = handler->GetAdsConfiguration();
    Require(run.TakeErrorCount() == (configuration ? 0 : 1), "a value gives a configuration or one error");
    // Purging and reading the cache must also cope with a missing configuration, so they come
    // before the early return.
    handler->PurgeOrphanedAds();
    Require(handler->LoadCachedAds().empty(), "no value makes an ad of nothing");
    if (!configuration) return;

    Require(engine::IsJson(input), "only JSON is taken");
    const std::vector<RemoteAdLink> links = configuration->PresentLinks();
    Require(std::ranges::all_of(links, [&](const RemoteAdLink& link) { return configuration->Lists(link.dataURL); }),
            "no listed ad counts as an orphan");
    // The run's home is new and empty, so no link can be left out as already cached.
    Require(handler->GetLinksToDownload(links).size() == links.size(), "an empty cache lacks every ad");

    // The cache keeps each link as JSON, and finds its ad again by comparing the URL.
    for (const RemoteAdLink& link : links) {
        const auto kept = engine::RecordFromJson<RemoteAdLink>(engine::RecordToJson(link));
        Require(kept.dataURL == link.dataURL && kept.title == link.title && kept.landingPageURL == link.landingPageURL,
                "a link survives the cache");
    }
    // The count was reset by the first check, so this covers everything from the purge onward.
    Require(run.TakeErrorCount() == 0, "a sound value logs no error");
}

}
