#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/render/texture.h"

namespace engine {

class AdNetwork;

struct AdReward {
    std::string placementId;
    bool isRewarded = false;
};

struct AdError {
    std::string placementId;
    std::string reason;
};

/// The first argument of each event is its sender.
struct AdListener {
    Signal<AdNetwork*, AdReward> rewardedAdClosed;
    Signal<AdNetwork*, AdError> failed;
};

/// An ad that the game draws itself. Its texts and its image are valid once it has loaded.
class NativeAd {
public:
    virtual ~NativeAd() = default;

    /// Ends with `loaded`, or with the listeners' `failed`.
    virtual void Load() = 0;

    virtual std::string Headline() const = 0;
    virtual std::string Description() const = 0;
    virtual std::string CallToAction() const = 0;
    /// Belongs to the ad, and goes with it.
    virtual Ref<Texture> Image() const = 0;

    /// The network takes the player to the advertiser.
    virtual void RecordClick() = 0;

    Signal<> loaded;
};

/// What the game needs of an ad network's SDK. Every event arrives on the main thread, in a later frame than the call
/// that caused it.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    /// Comes before any other call.
    virtual void Configure(const std::string& appId) = 0;
    virtual void SetLogging(bool isOn) = 0;

    virtual void AddListener(std::shared_ptr<AdListener> listener) = 0;
    virtual void RemoveListener(const std::shared_ptr<AdListener>& listener) = 0;

    /// Loads the placement in the background.
    virtual void PrepareRewardedAd(const std::string& placementId) = 0;
    /// Whether `Show` would succeed.
    virtual bool IsLoaded(const std::string& placementId) const = 0;
    /// Uses the prepared ad up; its closing raises `rewardedAdClosed`.
    virtual void Show(const std::string& placementId) = 0;

    /// Dropping the ad drops the report of its load too.
    virtual std::shared_ptr<NativeAd> CreateNativeAd(const std::string& placementId) = 0;
};

/// The network of the running world.
AdNetwork& Ads();

}
