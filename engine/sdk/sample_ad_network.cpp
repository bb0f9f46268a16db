/*
 * Serves ads from a local catalogue through the interface of an ad network. `Configure` fills the
 * catalogue, and without it each load ends in an error. Loads, showings and errors all pass
 * through `queue`, which `OnFrameStart` empties on the main thread, so no listener is called from
 * within the call that caused the event. `Tell` then passes the event on to the listeners.
 */
#include "engine/sdk/sample_ad_network.h"

#include <algorithm>

#include "engine/assets/asset_store.h"
#include "engine/assets/record_json.h"
#include "engine/core/world.h"
#include "engine/platform/urls.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

struct Catalogue {
    static void Describe(TypeBuilder<Catalogue>& type) { type.Field("ads", &Catalogue::ads); }

    std::vector<SampleAd> ads;
};

}

AdNetwork& Ads() {
    return Use<SampleAdNetwork>();
}

void SampleAd::Describe(TypeBuilder<SampleAd>& type) {
    type.Field("headline", &SampleAd::headline)
        .Field("description", &SampleAd::description)
        .Field("callToAction", &SampleAd::callToAction)
        .Field("image", &SampleAd::image)
        .Field("url", &SampleAd::url);
}

class SampleAdNetwork::Native final : public NativeAd, public std::enable_shared_from_this<Native> {
public:
    explicit Native(std::string placement) : placementId(std::move(placement)) {}

    // Hands over a weak pointer, so that a load under way does not keep a dropped ad alive.
    void Load() override { Use<SampleAdNetwork>().LoadNative(weak_from_this(), placementId); }
    std::string Headline() const override { return content.headline; }
    std::string Description() const override { return content.description; }
    std::string CallToAction() const override { return content.callToAction; }
    Ref<Texture> Image() const override { return image.get(); }

    void RecordClick() override {
        // The image is null until `Fill` has run, so a click before that opens nothing.
        if (image) OpenUrl(content.url);
    }

    void Fill(SampleAd ad, Bitmap picture) {
        content = std::move(ad);
        image = std::make_unique<Texture>(std::move(picture));
        // Comes last, since a listener may read the texts and the image at once.
        loaded.Raise();
    }

private:
    std::string placementId;
    SampleAd content;
    std::unique_ptr<Texture> image;
};

template <class Record>
void SampleAdNetwork::Tell(Signal<AdNetwork*, Record> AdListener::*event, const Record& record) {
    // A copy, since a listener may remove itself or another.
    for (const auto& listener : std::vector(listeners)) {
        // An earlier listener in this round may have removed this one.
        if (std::ranges::count(listeners, listener) == 0) continue;
        Guarded(nullptr, [&] { ((*listener).*event).Raise(this, record); });
    }
}

void SampleAdNetwork::Configure(const std::string&) {
    ads = RecordFromJson<Catalogue>(ReadFile(Assets().FindFile("sdk/sample_ads.json"))).ads;
}

void SampleAdNetwork::AddListener(std::shared_ptr<AdListener> listener) {
    if (listener) listeners.push_back(std::move(listener));
}

void SampleAdNetwork::RemoveListener(const std::shared_ptr<AdListener>& listener) {
    std::erase(listeners, listener);
}

void SampleAdNetwork::PrepareRewardedAd(const std::string& placementId) {
    // The placement counts as loaded only once the report is delivered. Preparing it twice still
    // allows one showing, as `prepared` is a set.
    if (BeginLoad(placementId)) Report([this, placementId] { prepared.insert(placementId); });
}

void SampleAdNetwork::Show(const std::string& placementId) {
    if (prepared.erase(placementId) == 0) return ReportError({placementId, "The ad is not loaded"});
    // The reward is settled here, so a later `SetGrantsRewards` does not change an ad that is
    // already showing.
    Report([this, reward = AdReward{placementId, grantsRewards}] { Tell(&AdListener::rewardedAdClosed, reward); });
}

std::shared_ptr<NativeAd> SampleAdNetwork::CreateNativeAd(const std::string& placementId) {
    return std::make_shared<Native>(placementId);
}

bool SampleAdNetwork::BeginLoad(const std::string& placementId) {
    if (isLogging) LogInfo("Sample ad network: loading {}", placementId);
    // An empty catalogue outranks the failure set for tests; an empty reason means that the load
    // may go on.
    const std::string reason = ads.empty() ? "No ads are configured" : failure;
    if (!reason.empty()) ReportError({placementId, reason});
    return reason.empty();
}

void SampleAdNetwork::LoadNative(const std::weak_ptr<Native>& target, const std::string& placementId) {
    if (!BeginLoad(placementId)) return;
    // `BeginLoad` has ruled out an empty catalogue, so the remainder is defined. With 3 ads, the
    // fourth load has `served` at 3 and gets the first ad again.
    const SampleAd ad = ads[served++ % ads.size()];
    std::filesystem::path file;
    try {
        // Looked up here because the posted work runs on the queue's thread and must not touch
        // assets.
        file = Assets().FindFile(ad.image);
    } catch (const DataError& error) {
        return ReportError({placementId, error.what()});
    }

    queue.Post([this, target, placementId, ad, file] {
        // The capture reads and decodes the picture on the queue's thread, when the work runs; the
        // body is the report, and runs on the main thread.
        return [this, target, placementId, ad, picture = DecodeImage(ReadFile(file))]() mutable {
            if (!picture) return Tell(&AdListener::failed, {placementId, "The ad's image cannot be read"});
            if (const auto native = target.lock()) native->Fill(ad, std::move(*picture));
        };
    });
}

void SampleAdNetwork::Report(ReportQueue::Report report) {
    // The work only returns the finished report, which thus keeps its place and its delay among
    // the loads.
    queue.Post([report = std::move(report)] { return report; });
}

void SampleAdNetwork::ReportError(const AdError& error) {
    Report([this, error] { Tell(&AdListener::failed, error); });
}

}
