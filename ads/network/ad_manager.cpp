/*
 * Runs rewarded ads on request and native ads on a schedule. OnFirstFrame connects the network
 * listener, then either applies a stored opt-out or starts ScheduleRoutine, which may hand over to
 * LoopRoutine. Each native ad goes from ShowNativeAd through HandleNativeAdLoaded to
 * CloseNativeAd. The fields isDisabled, isLoading and currentNativeAd together decide whether
 * another may be requested.
 */
#include "ads/network/ad_manager.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/text.h"
#include "engine/storage/preferences.h"

namespace {

using engine::Ads;
using engine::LogInfo;
using engine::Preferences;

// The panel must have a child of this name with a T on it or below it. CallToActionButton, for
// instance, yields both its label and its button.
template <class T>
T& PartOf(const engine::SceneObject& panel, std::string_view childName) {
    return *panel.FindChild(childName)->GetComponentInChildren<T>();
}

// Earlier listeners are dropped, so a click runs just the one given here.
void Rewire(engine::Button& button, engine::Callback<> listener) {
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener(std::move(listener));
}

}

void AdManager::Describe(engine::TypeBuilder<AdManager>& type) {
    type.Base<Singleton>()
        .Field("uiRectTransform", &AdManager::uiRectTransform)
        .Field("nativePrefab", &AdManager::nativePrefab)
        .Field("appId", &AdManager::appId)
        .Field("nativeAdUnitId", &AdManager::nativeAdUnitId)
        .Field("rewardAdUnitId", &AdManager::rewardAdUnitId)
        .Field("menuStartDelay", &AdManager::menuStartDelay)
        .Field("loop", &AdManager::loop)
        .Field("inGame", &AdManager::inGame)
        .Field("loopMinDelay", &AdManager::loopMinDelay)
        .Field("loopMaxDelay", &AdManager::loopMaxDelay)
        .State("isDisabled", &AdManager::isDisabled)
        .State("isLoading", &AdManager::isLoading)
        .State("currentNativeAd", &AdManager::currentNativeAd)
        .Method("ShowRewardAd", &AdManager::ShowRewardAd)
        .Method("ShowNativeAd", &AdManager::ShowNativeAd)
        .Method("DisableAds", &AdManager::DisableAds);
}

void AdManager::ShowRewardAd() {
    LogInfo("Attempting to show rewarded ad...");
    // Closing an ad prepares no successor here. The next request finds none loaded and asks for it
    // below.
    if (Ads().IsLoaded(rewardAdUnitId)) return Ads().Show(rewardAdUnitId);
    engine::LogWarning("Rewarded ad is not loaded yet. Trying to prepare it again.");
    Ads().PrepareRewardedAd(rewardAdUnitId);
}

void AdManager::ShowNativeAd() {
    if (isDisabled || currentNativeAd || isLoading) return;
    isLoading = true;
    native = Ads().CreateNativeAd(nativeAdUnitId);
    // The listener is added before Load, so that even an immediate answer is heard.
    native->loaded.Add({this, &AdManager::HandleNativeAdLoaded});
    native->Load();
}

void AdManager::DisableAds() {
    // OnFirstFrame reads this value back in later runs and in other scenes.
    Preferences().SetInt(adsDisabledKey, 1);
    CloseNativeAd();
    isDisabled = true;
}

void AdManager::OnFirstFrame() {
    // Comes before the opt-out check, because rewarded ads remain available to players who have
    // switched native ads off.
    StartAdNetwork();
    if (Preferences().GetInt(adsDisabledKey) == 1) return DisableAds();
    StartRoutine(ScheduleRoutine());
}

void AdManager::OnDestroy() {
    Singleton::OnDestroy();
    // Null if this instance is destroyed before its first frame, when there is nothing to
    // unregister.
    if (!adNetworkListener) return;
    LogInfo("Unregistering ad network listener.");
    adNetworkListener->rewardedAdClosed.Remove({this, &AdManager::HandleRewardedAdClosed});
    adNetworkListener->failed.Remove({this, &AdManager::HandleAdNetworkError});
    Ads().RemoveListener(adNetworkListener);
}

void AdManager::StartAdNetwork() {
    LogInfo("Initializing ad network SDK directly...");
    Ads().Configure(appId);
    Ads().SetLogging(false);

    adNetworkListener = std::make_shared<engine::AdListener>();
    adNetworkListener->rewardedAdClosed.Add({this, &AdManager::HandleRewardedAdClosed});
    adNetworkListener->failed.Add({this, &AdManager::HandleAdNetworkError});
    Ads().AddListener(adNetworkListener);
    Ads().PrepareRewardedAd(rewardAdUnitId);
}

// In a menu the first ad comes after menuStartDelay. In a game no ad is shown from here, so
// without loop none appears unless ShowNativeAd is called from elsewhere.
engine::Routine AdManager::ScheduleRoutine() {
    if (!inGame) {
        co_await engine::Seconds(menuStartDelay);
        ShowNativeAd();
    } else if (!Preferences().HasKey(inGameFirstTimeKey)) {
        // A new player is left in peace for a while.
        co_await engine::Seconds(2 * DrawDelay());
        // Stored after the wait, so a player who leaves the scene earlier gets the whole pause
        // again. With delays of 10 to 20 seconds it lasts 20 to 40, and LoopRoutine then adds its
        // own delay before the first ad.
        Preferences().SetString(inGameFirstTimeKey, "done");
    }
    if (loop) StartRoutine(LoopRoutine());
}

engine::Routine AdManager::LoopRoutine() {
    while (!isDisabled) {
        co_await engine::Seconds(DrawDelay());
        // Ads may have been disabled during the wait, or a panel may still be open. ShowNativeAd
        // checks for both, and that turn simply passes.
        ShowNativeAd();
    }
}

float AdManager::DrawDelay() const {
    // Equal or reversed bounds give a fixed delay: 10 and 20 draw from that range, while 30 and 20
    // always give 30.
    return loopMinDelay < loopMaxDelay ? engine::Random().Range(loopMinDelay, loopMaxDelay) : loopMinDelay;
}

void AdManager::HandleNativeAdLoaded() {
    // Removed so that the same ad cannot build a second panel if it reports again.
    native->loaded.Remove({this, &AdManager::HandleNativeAdLoaded});
    isLoading = false;
    // DisableAds may have been called while the ad was loading.
    if (isDisabled) return;

    engine::SceneObject& panel = engine::Instantiate(*nativePrefab, uiRectTransform);
    currentNativeAd = panel;
    PartOf<engine::Text>(panel, "Headline").SetText(native->Headline());
    PartOf<engine::Text>(panel, "Description").SetText(native->Description());
    PartOf<engine::Text>(panel, "CallToActionButton").SetText(native->CallToAction());
    PartOf<engine::Image>(panel, "Image").SetSprite(native->Image());
    Rewire(PartOf<engine::Button>(panel, "CallToActionFull"), {this, &AdManager::RecordClick});
    Rewire(PartOf<engine::Button>(panel, "CallToActionButton"), {this, &AdManager::RecordClick});
    Rewire(PartOf<engine::Button>(panel, "CloseButton"), {this, &AdManager::CloseNativeAd});
}

void AdManager::CloseNativeAd() {
    // The field is emptied along with the panel, so the next ShowNativeAd no longer finds an ad on
    // screen.
    engine::Destroy(std::exchange(currentNativeAd, nullptr));
}

void AdManager::HandleRewardedAdClosed(engine::AdNetwork*, const engine::AdReward& reward) {
    // The listener may hear of other placements too, so the reward counts only for our own unit
    // and only if it was earned.
    if (reward.placementId != rewardAdUnitId || !reward.isRewarded) {
        return LogInfo("Rewarded ad was closed without earning a reward.");
    }
    LogInfo("User earned the reward!");
    OnRewarded.Raise();
}

// Logs and leaves isLoading alone, so an error does not reopen the way for ShowNativeAd.
void AdManager::HandleAdNetworkError(engine::AdNetwork*, const engine::AdError& error) {
    engine::LogError("Ad network Error! Placement: {}, Reason: {}", error.placementId, error.reason);
}
