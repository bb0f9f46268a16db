#include "ads/network/ad_manager.h"
#include "engine/canvas/graphics/image.h"
#include "engine/sdk/sample_ad_network.h"
#include "tests/ads/ads_test.h"

namespace {

using engine::Preferences;
using testing::Contains;
using testing::ElementsAre;

class AdManagerTest : public test::AdsTest {
protected:
    /// What the network takes to report, and a little more.
    static constexpr double Report = engine::ReportQueue::DelaySeconds + 0.1;

    AdManager& Start(const std::string& fields = "") {
        LoadObjects(
            R"([{"name": "AdSlot", "rect": {}}, {"template": "templates/ads/ad_manager", "edit": {":AdManager": {)" +
            (fields.empty() ? "" : fields + ",") + R"("uiRectTransform": "/AdSlot"}}}])");
        return First<AdManager>();
    }

    static engine::SampleAdNetwork& Network() { return engine::Use<engine::SampleAdNetwork>(); }
    static std::size_t Panels() { return Find("AdSlot").Children().size(); }
    void Close() { Press(Find("AdSlot/NativeAd/CloseButton")); }

    /// In game time, up to the request; a minute if none comes.
    double SecondsToNextAd() {
        const double start = engine::Time().Now();
        while (Panels() == 0) {
            if (engine::Time().Now() > start + 60) return 60;
            RunFrames();
        }
        return engine::Time().Now() - start - engine::ReportQueue::DelaySeconds;
    }
};

TEST_F(AdManagerTest, TheMenuShowsOneAdWhoseButtonsLeadToTheAdvertiserUntilItIsClosed) {
    Start();
    EXPECT_NEAR(SecondsToNextAd(), 10, 0.1);
    EXPECT_EQ(TextOf(Find("AdSlot/NativeAd/Headline")), "چایخانهٔ گوربل");
    EXPECT_EQ(TextOf(Find("AdSlot/NativeAd/Description")),
              "چای تازه‌دم، همین نزدیکی میدان.");
    EXPECT_EQ(TextOf(Find("AdSlot/NativeAd/CallToActionButton")), "بفرما چای");
    EXPECT_EQ(Find("AdSlot/NativeAd/Image").GetComponent<engine::Image>()->GetSprite()->Size().x, 320);

    Press(Find("AdSlot/NativeAd/CallToActionButton"));
    Press(Find("AdSlot/NativeAd/CallToActionFull"));
    EXPECT_THAT(engine::OpenedUrls(), ElementsAre("https://example.com/tea-house", "https://example.com/tea-house"));
    EXPECT_EQ(Panels(), 1);

    Close();
    EXPECT_EQ(SecondsToNextAd(), 60);
}

TEST_F(AdManagerTest, TheGameWaitsThreeTurnsOnTheFirstRunAndOneLater) {
    const char* fields = R"("inGame": true, "loop": true, "loopMinDelay": 3, "loopMaxDelay": 2)";
    Start(fields);
    RunSeconds(5.9);
    EXPECT_FALSE(Preferences().HasKey("inGameAdFirstTime"));
    EXPECT_NEAR(SecondsToNextAd(), 3.1, 0.1);
    EXPECT_EQ(Preferences().GetString("inGameAdFirstTime"), "done");
    RunSeconds(10);
    EXPECT_EQ(Panels(), 1);

    Restart();
    Start(fields);
    engine::Time().SetScale(0);
    RunSeconds(10);
    engine::Time().SetScale(1);
    EXPECT_NEAR(SecondsToNextAd(), 3, 0.1);
}

TEST_F(AdManagerTest, EachTurnOfTheLoopDrawsItsOwnWait) {
    Preferences().SetString("inGameAdFirstTime", "done");
    Start(R"("inGame": true, "loop": true)");
    std::vector<double> waits;
    for (int turn = 0; turn < 8; ++turn) {
        waits.push_back(SecondsToNextAd());
        Close();
    }
    const auto [shortest, longest] = std::ranges::minmax(waits);
    EXPECT_GT(shortest, 9.4);
    EXPECT_LT(longest, 20.1);
    EXPECT_GT(longest - shortest, 3);
}

TEST_F(AdManagerTest, DisablingRemovesThePanelDropsALoadAndLastsButKeepsRewardedAds) {
    for (const double wait : {Report, 0.1}) {
        Preferences().DeleteKey("adsDisabled");
        AdManager& ads = Start(R"("loop": true)");
        ads.ShowNativeAd();
        RunSeconds(wait);
        ads.DisableAds();
        RunFrames();
        EXPECT_EQ(SecondsToNextAd(), 60);
    }

    Restart();
    AdManager& ads = Start(R"("loop": true)");
    ads.ShowNativeAd();
    EXPECT_EQ(SecondsToNextAd(), 60);
    ads.ShowRewardAd();
    RunSeconds(Report);
    EXPECT_THAT(TakeInfos(), Contains("User earned the reward!"));
}

TEST_F(AdManagerTest, OnlyAnAdOfItsPlacementThatWasWatchedRewards) {
    int rewards = 0;
    AdManager& ads = Start();
    ads.OnRewarded.Add([&] { ++rewards; });
    const auto request = [&] {
        TakeInfos();
        ads.ShowRewardAd();
        RunSeconds(Report);
    };
    Network().PrepareRewardedAd("other");
    RunSeconds(Report);

    request();
    EXPECT_THAT(TakeInfos(), ElementsAre("Attempting to show rewarded ad...", "User earned the reward!"));
    request();
    EXPECT_THAT(TakeWarnings(), ElementsAre("Rewarded ad is not loaded yet. Trying to prepare it again."));

    Network().Show("other");
    Network().SetGrantsRewards(false);
    request();
    EXPECT_THAT(TakeInfos(), Contains("Rewarded ad was closed without earning a reward.").Times(2));
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdManagerTest, AFailedLoadIsLoggedAndNotTriedAgain) {
    Start(R"("loop": true)");
    Network().SetFailure("No fill");
    EXPECT_EQ(SecondsToNextAd(), 60);
    EXPECT_THAT(TakeErrors(), ElementsAre("Ad network Error! Placement: native, Reason: No fill"));
}

TEST_F(AdManagerTest, LeavingOrQuittingInTheMiddleOfALoadIsQuiet) {
    Start().ShowNativeAd();
    Network().Show("not prepared");
    LoadObjects("[]");
    RunSeconds(Report);
    EXPECT_THAT(TakeInfos(), Contains("Unregistering ad network listener."));
    EXPECT_FALSE(engine::FindFirst<engine::Text>());

    Start().ShowNativeAd();
    Restart();
}

}
