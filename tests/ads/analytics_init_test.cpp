#include "ads/analytics/analytics_init.h"
#include "engine/platform/device_info.h"
#include "engine/sdk/silent_analytics.h"
#include "tests/support/world_test.h"

namespace {

using engine::TrackingListener;
using AnalyticsInitTest = test::WorldTest;

int Initializations() {
    return engine::Use<engine::SilentAnalytics>().Initializations();
}

TEST_F(AnalyticsInitTest, StartsAtOnceExceptOnIosWhereAnyAnswerStartsItOnce) {
    Spawn<AnalyticsInit>();
    RunFrames();
    EXPECT_EQ(Initializations(), 1);

    for (const auto answer : {&TrackingListener::OnTrackingNotDetermined, &TrackingListener::OnTrackingRestricted,
                              &TrackingListener::OnTrackingDenied, &TrackingListener::OnTrackingAuthorized}) {
        Restart();
        engine::ThisDevice().operatingSystem = "iOS 17";
        engine::Use<engine::SilentAnalytics>().SetAnswer(answer);
        Spawn<AnalyticsInit>();
        auto& leaver = Spawn<AnalyticsInit>();
        engine::Destroy(leaver);
        RunFrames();
        EXPECT_EQ(Initializations(), 0);
        RunFrames(5);
        EXPECT_EQ(Initializations(), 1);
    }
}

}
