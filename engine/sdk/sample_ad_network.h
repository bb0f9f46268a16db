#pragma once

#include <set>
#include <vector>

#include "engine/core/system.h"
#include "engine/sdk/ad_network.h"
#include "engine/sdk/report_queue.h"

namespace engine {

struct SampleAd {
    static void Describe(TypeBuilder<SampleAd>& type);

    std::string headline;
    std::string description;
    std::string callToAction;
    std::string image;  ///< The key of a picture.
    std::string url;
};

/// Stands in for an ad network: it serves the native ads of data/sdk/sample_ads.json in turn, and contacts nobody.
/// A rewarded ad has no picture here; it closes by itself.
class SampleAdNetwork final : public AdNetwork, public System {
public:
    void Configure(const std::string& appId) override;
    void SetLogging(bool isOn) override { isLogging = isOn; }
    void AddListener(std::shared_ptr<AdListener> listener) override;
    void RemoveListener(const std::shared_ptr<AdListener>& listener) override;
    void PrepareRewardedAd(const std::string& placementId) override;
    bool IsLoaded(const std::string& placementId) const override { return prepared.contains(placementId); }
    void Show(const std::string& placementId) override;
    std::shared_ptr<NativeAd> CreateNativeAd(const std::string& placementId) override;

    /// For tests: loads that begin from now on fail for that reason, until it is set empty again.
    void SetFailure(std::string reason) { failure = std::move(reason); }
    /// For tests: whether the player sits through the rewarded ads that are shown from now on.
    void SetGrantsRewards(bool value) { grantsRewards = value; }

private:
    class Native;

    void OnFrameStart() override { queue.Deliver(); }

    /// Reports the error if it cannot.
    bool BeginLoad(const std::string& placementId);
    void LoadNative(const std::weak_ptr<Native>& target, const std::string& placementId);
    void Report(ReportQueue::Report report);
    void ReportError(const AdError& error);
    template <class Record>
    void Tell(Signal<AdNetwork*, Record> AdListener::*event, const Record& record);

    std::vector<SampleAd> ads;  ///< Empty until it is configured.
    std::size_t served = 0;
    std::set<std::string> prepared;
    std::vector<std::shared_ptr<AdListener>> listeners;
    std::string failure;
    bool grantsRewards = true;
    bool isLogging = true;
    ReportQueue queue;
};

}
