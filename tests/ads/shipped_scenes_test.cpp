/*
 * Plays the sample game through touches, keys and scene changes against a local service, and
 * checks the tiles, the two popups and the native ad. StartGame begins a new run of the game,
 * while the server and the stored data outlive it. Tests that call it twice therefore see what a
 * second run makes of the first run's cache, and the server's request counts add up over the runs.
 */
#include "ads/campaigns/message_popups.h"
#include "ads/network/ad_manager.h"
#include "ads/tiles/remote_ui_ads.h"
#include "engine/canvas/graphics/video_player.h"
#include "engine/input/input_devices.h"
#include "engine/platform/screen.h"
#include "tests/ads/ads_test.h"

namespace {

using namespace Monetization;
using namespace Tolmark::Tools;
using engine::FindFirst;
using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

/// The game as it ships, but for the port of its sample service.
class ShippedAdsTest : public test::AdsTest {
protected:
    ShippedAdsTest() {
        for (const auto& [path, text] : samples::DataPointingAt(server.Url(""))) WriteData(path, text);
    }

    void StartGame() {
        Restart();
        LoadScene(app::FirstScene);
        RunUntil([] { return static_cast<bool>(FindFirst<RemoteUIAds>()); });
        // Frames that follow a finished transfer can start further ones, such as for files named
        // in the answer, so a second round waits for those too.
        for (int round = 0; round < 2; ++round) {
            FinishTransfers();
            RunFrames(2);
        }
    }

    static const engine::SceneObject::List& Tiles() { return Find("Canvas/Home/Side/Tiles").Children(); }

    static engine::Rect BoundsOf(const engine::SceneObject& object) {
        return engine::RectTransform::Of(object.GetTransform()).ScreenBounds();
    }

    void Tap(const engine::SceneObject& object) {
        // The touch is held for a frame before it ends, so that press and release reach the game
        // in separate frames.
        engine::Devices().FeedTouch(0, BoundsOf(object).Center());
        RunFrames();
        engine::Devices().FeedTouchEnd(0);
        RunFrames(2);
    }

    void ExpectRoomForNativeAd(const engine::SceneObject& slot) {
        First<AdManager>().ShowNativeAd();
        RunSeconds(1);
        // At a height of 720 these widths are the ratios 4:3, 20:9 and 16:9. The last one stays
        // set for the tap below and for whatever the test does next.
        for (const int width : {960, 1600, 1280}) {
            engine::SetScreenSize({width, 720});
            RunFrames();
            const engine::Rect panel = BoundsOf(*slot.Children().at(0));
            for (const auto& control : engine::FindAll<engine::Selectable>()) {
                // The ad's own controls lie inside its panel and would count as covered.
                if (control->Owner().IsWithin(slot)) continue;
                const engine::Rect other = BoundsOf(control->Owner());
                // The size of the shared area, which is real only if both sides are positive. A
                // panel that ends at x = 100 beside a control that begins at 100 gives 0, so
                // touching edges pass.
                const engine::Vector2 overlap = glm::min(panel.Max(), other.Max()) - glm::max(panel.Min(), other.Min());
                EXPECT_FALSE(overlap.x > 0 && overlap.y > 0) << control->Name() << " at a width of " << width;
            }
        }
        Tap(*slot.Children().at(0)->FindChild("CloseButton"));
        EXPECT_THAT(slot.Children(), IsEmpty());
    }
};

TEST_F(ShippedAdsTest, TheMenuShowsWhatTheServiceOffersAndATapOpensTheLink) {
    StartGame();
    ASSERT_THAT(Tiles(), SizeIs(4));
    EXPECT_THAT(First<TextMessageUIRef>().messageText->GetText(), StartsWith("به شهر تولمارک خوش آمدی!"));
    EXPECT_EQ(First<NativeMessageUIRef>().icon->GetTexture()->Size(), glm::ivec2(640, 360));
    // The width is waited for and not checked at once, since the video may take some frames to
    // deliver its first picture.
    RunUntil([] { return First<engine::VideoPlayer>().TargetTexture()->Size().x == 320; });

    Tap(First<TextMessageUIRef>().linkButton->Owner());
    Tap(First<NativeMessageUIRef>().actionButton->Owner());
    for (const auto& tile : Tiles()) Tap(*tile);
    EXPECT_THAT(
        engine::OpenedUrls(),
        UnorderedElementsAre("https://example.com/guide",
                             testing::AnyOf("https://example.com/stunt-cup", "https://example.com/bazaar-night"),
                             "https://example.com/helicopter-tours", "https://example.com/tea-house",
                             "https://example.com/garage", "https://example.com/ice-cream"));
}

TEST_F(ShippedAdsTest, TheTilesAreBackAtOnceAfterTheCityAndInARunWithoutTheService) {
    StartGame();
    LoadScene("City");
    LoadScene("Menu");
    // Checked before the transfers are finished, so the tiles have to come from the cache.
    EXPECT_THAT(Tiles(), SizeIs(4));
    FinishTransfers();

    server.Stop();
    StartGame();
    // The second run finds no service at all, yet has the tiles that the first one stored. Popups
    // are not kept in this way, and the failed fetch is logged just once.
    EXPECT_THAT(Tiles(), SizeIs(4));
    EXPECT_THAT(Find("Campaigns").Children(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to fetch configurations: GET request failed: ")));
}

TEST_F(ShippedAdsTest, PicturesLargerThanTheScreenAreHeldAtTheSizeThatItCanShow) {
    const engine::TemporaryFolder folder;
    // Four bytes for each pixel, all 255, give an opaque white picture of 2048 by 512.
    engine::SavePng({{2048, 512}, std::vector<std::uint8_t>(4L * 2048 * 512, 255)}, folder.Path() / "wide.png");
    const test::Answer wide{engine::ReadFile(folder.Path() / "wide.png")};
    for (const char* name : {"tea_house", "garage", "ice_cream", "stunt_cup", "bazaar_night"}) {
        server.Serve(fmt::format("/media/{}.png", name), wide);
    }
    StartGame();
    ASSERT_THAT(Tiles(), SizeIs(4));
    std::vector<glm::ivec2> sizes{First<NativeMessageUIRef>().icon->GetTexture()->Size()};
    for (const RemoteLoadedAd& ad : First<RemoteUIAds>().LoadedAds()) {
        // An ad without a texture of its own, such as a video, is left out. The icon and three
        // picture tiles make the four sizes expected below.
        if (ad.texture) sizes.push_back(ad.texture->Size());
    }
    // The width is brought down from 2048 to the screen's 1280, a factor of 0.625, and the height
    // follows from 512 to 320, so the proportions stay.
    EXPECT_THAT(sizes, testing::Each(glm::ivec2(1280, 320)));
    EXPECT_THAT(sizes, SizeIs(4));
}

// Each visit costs an error for each folder, and the tiles' load then fails as it would with nothing cached.
TEST_F(ShippedAdsTest, WithAFileWhereAMediaFolderBelongsTheMenuSaysSoAndGoesWithoutPictures) {
    const auto campaigns = Home() / "data/ConfigAssets";
    const auto tiles = Home() / "data/RemoteAds";
    // An empty file takes each folder's path, so nothing can be created below it.
    for (const auto& folder : {campaigns, tiles}) engine::ReplaceFile(folder, "");
    std::vector<std::string> visit = {
        fmt::format("[FileCacheManager] The media folder {} cannot be used: Not a directory", campaigns.string()),
        fmt::format("[RemoteAdsHandler] The ads folder {} cannot be used: Not a directory", tiles.string()),
        "[RemoteUIAds] No ads could be loaded from cache"};

    StartGame();
    EXPECT_THAT(Tiles(), IsEmpty());
    EXPECT_TRUE(FindFirst<TextMessageUIRef>());
    // The popup still opens without its picture; the icon is switched off.
    EXPECT_FALSE(First<NativeMessageUIRef>().icon->Enabled());
    Tap(First<NativeMessageUIRef>().closeButton->Owner());
    EXPECT_THAT(TakeErrors(), UnorderedElementsAreArray(visit));
    EXPECT_THAT(TakeWarnings(), Contains(StartsWith("[InternalAdManager] File does not exist at path: ")));

    LoadScene("City");
    LoadScene("Menu");
    FinishTransfers();
    RunFrames(2);
    EXPECT_TRUE(FindFirst<NativeMessageUIRef>());
    EXPECT_THAT(TakeErrors(), UnorderedElementsAreArray(visit));
}

TEST_F(ShippedAdsTest, CampaignsComeWhateverTheConfigurationServiceSays) {
    // One answer fails by its status, the other has a body that is no JSON.
    const test::Answer answers[] = {{.status = 500}, {"<html>Sign in</html>"}};
    for (std::size_t run = 0; run < std::size(answers); ++run) {
        server.Serve("/config", answers[run]);
        StartGame();
        EXPECT_THAT(server.Requests("/campaigns"), SizeIs(run + 1));
        // The tiles need the list from the configuration, which never came, while the campaigns
        // have a request of their own.
        EXPECT_THAT(Tiles(), IsEmpty());
        EXPECT_TRUE(FindFirst<NativeMessageUIRef>());
        // The text message is new only once.
        EXPECT_EQ(static_cast<bool>(FindFirst<TextMessageUIRef>()), run == 0);
    }
}

TEST_F(ShippedAdsTest, EnterAndEscapeCloseOnePopupEach) {
    StartGame();
    std::size_t popups = 2;
    for (const std::string key : {"enter", "escape"}) {
        // Each key goes down and up again with a frame after each step, so one press must close
        // exactly one popup: two become one, then none.
        for (const bool isDown : {true, false}) {
            engine::Devices().FeedButton(engine::Devices().GetControl("<Keyboard>/" + key), isDown);
            RunFrames();
        }
        EXPECT_THAT(Find("Campaigns").Children(), SizeIs(--popups));
    }
    // Enter closes the popup and does not follow its link.
    EXPECT_THAT(engine::OpenedUrls(), IsEmpty());
}

TEST_F(ShippedAdsTest, TheNativeAdCoversNoControl) {
    StartGame();
    // Open popups would add their own buttons to the controls that the panel is compared with.
    Tap(First<TextMessageUIRef>().closeButton->Owner());
    Tap(First<NativeMessageUIRef>().closeButton->Owner());
    ExpectRoomForNativeAd(Find("Canvas/Home/Side/Top/Corner"));
    LoadScene("City");
    ExpectRoomForNativeAd(Find("Ads/Slot"));
}

}
