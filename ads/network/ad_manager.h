#pragma once

#include <memory>
#include <string>

#include "engine/assets/template.h"
#include "engine/canvas/rect_transform.h"
#include "engine/sdk/ad_network.h"
#include "foundation/singletons/singleton.h"

/// The game's one door to the ad network: rewarded ads on request, and native ads on a timer of game time, drawn as a
/// panel of our own. Each scene that shows ads has its own.
class AdManager final : public Tolmark::Tools::Singleton<AdManager> {
public:
    static void Describe(engine::TypeBuilder<AdManager>& type);

    /// If no ad is ready, one is prepared for the next request, and this one is dropped.
    void ShowRewardAd();
    /// Does nothing while a native ad is on screen or on its way. After a load that failed, this instance shows no
    /// more.
    void ShowNativeAd();
    /// Switches native ads off for this and every later run. Rewarded ads stay available.
    void DisableAds();

    /// Raised once for each rewarded ad that the player sat through.
    engine::Signal<> OnRewarded;

private:
    static constexpr const char* adsDisabledKey = "adsDisabled";
    static constexpr const char* inGameFirstTimeKey = "inGameAdFirstTime";

    void OnFirstFrame() override;
    void OnDestroy() override;

    void StartAdNetwork();
    engine::Routine ScheduleRoutine();
    engine::Routine LoopRoutine();
    float DrawDelay() const;

    void HandleNativeAdLoaded();
    void RecordClick() { native->RecordClick(); }
    void CloseNativeAd();
    void HandleRewardedAdClosed(engine::AdNetwork* sender, const engine::AdReward& reward);
    void HandleAdNetworkError(engine::AdNetwork* sender, const engine::AdError& error);

    engine::Ref<engine::RectTransform> uiRectTransform;  ///< The panel's parent.
    /// Its children: Headline, Description, Image, CallToActionButton, CallToActionFull and CloseButton.
    engine::Ref<engine::Template> nativePrefab;
    std::string appId = "YOUR_AD_NETWORK_APP_ID";
    std::string nativeAdUnitId = "YOUR_NATIVE_AD_UNIT_ID";
    std::string rewardAdUnitId = "YOUR_REWARD_AD_UNIT_ID";
    float menuStartDelay = 10;  ///< Seconds, as are the other delays.
    bool loop = false;
    bool inGame = false;
    float loopMinDelay = 10;
    float loopMaxDelay = 20;

    bool isDisabled = false;
    bool isLoading = false;
    engine::Ref<engine::SceneObject> currentNativeAd;
    std::shared_ptr<engine::NativeAd> native;  ///< Of the last request; it owns the panel's picture.
    std::shared_ptr<engine::AdListener> adNetworkListener;
};
