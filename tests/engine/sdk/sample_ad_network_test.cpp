/*
 * Runs the sample ad network through the world's ads service and checks what listeners hear and
 * when. The fixture turns callbacks of loads, shows and failures into lines of text; Reports runs
 * the world long enough for queued callbacks to come, then hands the lines over and forgets them.
 * Tests therefore take turns between acting and calling Reports, and a line noted too early fails
 * the next call.
 */
#include "engine/platform/urls.h"
#include "engine/sdk/sample_ad_network.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using namespace testing;

class SampleAdNetworkTest : public test::WorldTest {
protected:
    SampleAdNetworkTest() {
        listener->rewardedAdClosed.Add([this](AdNetwork*, const AdReward& reward) {
            Note(reward.placementId + (reward.isRewarded ? " rewarded" : " skipped"));
        });
        listener->failed.Add(
            [this](AdNetwork*, const AdError& error) { Note(error.placementId + ": " + error.reason); });
        Ads().Configure("app");
        Ads().AddListener(listener);
    }

    // Callbacks must come on the thread that built the fixture, and the check sits here because
    // they all pass through.
    void Note(std::string event) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        events.push_back(std::move(event));
    }

    // The caller must keep the returned ad: a dropped one ends its load without a report.
    std::shared_ptr<NativeAd> LoadNative() {
        auto ad = Ads().CreateNativeAd("native");
        ad->loaded.Add([this] { Note("loaded"); });
        ad->Load();
        return ad;
    }

    std::vector<std::string> Reports() {
        // Nothing may be reported from inside the call that caused it. The extra 0.1 s below
        // carries the run past the queue's delay.
        EXPECT_THAT(events, IsEmpty()) << "A report came before the next frame.";
        RunSeconds(ReportQueue::DelaySeconds + 0.1);
        return std::exchange(events, {});
    }

    const std::shared_ptr<AdListener> listener = std::make_shared<AdListener>();

private:
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> events;
};

TEST_F(SampleAdNetworkTest, ServesEverySampleAdInTurnEvenWhileTheGameIsPaused) {
    Time().SetScale(0);
    // Three samples take turns, so the fourth load comes back to the first, tea-house.
    for (int i = 0; i < 4; ++i) {
        const auto ad = LoadNative();
        ASSERT_THAT(Reports(), ElementsAre("loaded"));
        EXPECT_THAT((std::vector{ad->Headline(), ad->Description(), ad->CallToAction()}), Each(Not(IsEmpty())));
        EXPECT_GT(ad->Image()->Size().x, 1);
        ad->RecordClick();
    }
    EXPECT_THAT(OpenedUrls(),
                ElementsAre(EndsWith("tea-house"), EndsWith("garage"), EndsWith("ice-cream"), EndsWith("tea-house")));
}

TEST_F(SampleAdNetworkTest, ARewardedAdIsGoodForOneShow) {
    for (const bool isWatched : {true, false}) {
        Use<SampleAdNetwork>().SetGrantsRewards(isWatched);
        Ads().PrepareRewardedAd("reward");
        EXPECT_FALSE(Ads().IsLoaded("reward"));
        EXPECT_THAT(Reports(), IsEmpty());
        EXPECT_TRUE(Ads().IsLoaded("reward"));
        Ads().Show("reward");
        // The first show uses the ad up, so this one fails with an error.
        Ads().Show("reward");
        EXPECT_THAT(Reports(),
                    ElementsAre(isWatched ? "reward rewarded" : "reward skipped", "reward: The ad is not loaded"));
    }
}

TEST_F(SampleAdNetworkTest, FailuresReachTheListenersThatAreStillThere) {
    Use<SampleAdNetwork>().SetFailure("No fill");
    const auto ad = LoadNative();
    Ads().PrepareRewardedAd("reward");
    EXPECT_THAT(Reports(), ElementsAre("native: No fill", "reward: No fill"));
    EXPECT_FALSE(Ads().IsLoaded("reward"));

    Use<SampleAdNetwork>().SetFailure("");
    WriteData("services/media/tea_house.png", "no picture");
    ad->Load();
    EXPECT_THAT(Reports(), ElementsAre("native: The ad's image cannot be read"));

    Ads().Show("reward");
    Ads().RemoveListener(listener);
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(SampleAdNetworkTest, DroppingAnAdOrQuittingEndsItsLoadQuietly) {
    // The result is discarded, so the ad is gone before its load could report.
    LoadNative();
    EXPECT_THAT(Reports(), IsEmpty());
    const std::vector ads{LoadNative(), LoadNative(), LoadNative()};
    Restart();
    EXPECT_THAT(Reports(), IsEmpty());
}

}
}
