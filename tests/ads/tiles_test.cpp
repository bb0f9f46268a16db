/*
 * Follows the tiles from a delivered list of links to the buttons in the scene. Load delivers a
 * list and waits for the load to end, while Deliver returns with the load still running. Stalled
 * answers hold downloads open until Release, so a test can look at the state in between, or change
 * the list, disable the component or leave the scene. The titles, files, events and request counts
 * then show what was displayed, kept and fetched.
 */
#include "tests/ads/tiles_test.h"

#include <set>

#include "engine/canvas/graphics/video_player.h"
#include "engine/net/http_transport.h"

namespace {

using namespace Tolmark::Tools;
using test::TilesTest;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// A limit of 0 still lets one download run, so the files are cached, and the tiles appear, in the
// order of the list.
constexpr const char* OneAtATime = R"("maxConcurrentDownloads": 0)";

TEST_F(TilesTest, PicturesAndVideosBecomeTilesThatOpenTheirLinks) {
    Open(OneAtATime);
    // This link has neither a title nor a landing page: its tile gets a default title, and
    // pressing it gives a warning in place of a page.
    const std::string bare = fmt::format(R"({{"dataURL": "{}"}})", server.Serve("/bare.jpg", Picture("jpg")));
    // The null entry is passed over, and the capital letters of .PNG do not matter.
    Load({Link("/ad.PNG"), "null", Link("/film.webm", {Fixture("video/red_green.webm")}), bare});
    EXPECT_THAT(TakeEvents(), ElementsAre("started", "completed", "loaded"));
    ASSERT_THAT(Titles(), ElementsAre("/ad.PNG", "/film.webm", "Advertisement"));
    // The texture is one pixel wide at most until the video has delivered a picture.
    RunUntil([] { return First<engine::VideoPlayer>().TargetTexture()->Size().x > 1; });

    for (const auto& tile : Find("Tiles").Children()) Press(*tile);
    EXPECT_THAT(engine::OpenedUrls(), ElementsAre("https://example.com/ad.PNG", "https://example.com/film.webm"));
    EXPECT_THAT(TakeWarnings(), Contains("[RemoteUIAds] Ad clicked but no landing URL available"));
}

TEST_F(TilesTest, TheTilesAreTheFirstCachedNotTheFirstListed) {
    Open(R"("maxAdsToDisplay": 2, "maxConcurrentDownloads": 1)");
    Load({Link("/c.png")});
    // The picture c is cached already and takes the first of two places, though it is listed last.
    // The picture a fills the other, so b is not needed and leaves no file.
    Load({Link("/a.png"), Link("/b.png"), Link("/c.png")});
    EXPECT_THAT(Titles(), ElementsAre("/c.png", "/a.png"));
    EXPECT_THAT(Files(), ElementsAre("RemoteAds/a.png", "RemoteAds/c.png"));
    EXPECT_THAT(server.Requests("/c.png"), SizeIs(1));
}

TEST_F(TilesTest, CachedTilesShowAtOnceAndANewOneJoinsThemWhenItsFileHasCome) {
    Open(OneAtATime);
    const Names cached = {Link("/c1.png"), Link("/c2.png"), Link("/c3.png"), Link("/c4.png")};
    Load(cached);
    TakeEvents();
    // The list changes while the player is away, and the next visit begins with it.
    const auto key = Ads().Config()->adsConfigurationKey;
    // The empty scene takes the component away, which is why the key was fetched from its
    // configuration before. The new value arrives with no component to load it.
    LoadObjects("[]");
    Names links;
    for (int i = 1; i <= 6; ++i) links.push_back(Link(fmt::format("/new{}.png", i), Stalled(Picture())));
    // The new links stand before the cached ones, so the cached tiles can come first only because
    // their files are there.
    links.insert(links.end(), cached.begin(), cached.end());
    key->UpdateValue(Value(links));
    Open(OneAtATime);
    RunFrames();
    // The new downloads are still held, so these tiles are shown without waiting for the load to
    // end.
    EXPECT_THAT(Titles(), ElementsAre("/c1.png", "/c2.png", "/c3.png", "/c4.png"));
    EXPECT_TRUE(Ads().IsLoading());

    // One place is left, so one new link is tried at a time.
    server.Release();
    FinishLoad();
    EXPECT_THAT(Titles(), ElementsAre("/c1.png", "/c2.png", "/c3.png", "/c4.png", "/new1.png"));
    EXPECT_THAT(server.Requests("/new2.png"), IsEmpty());
}

TEST_F(TilesTest, WithNothingCachedTheFirstFileThatComesReplacesTheTilesOfTheLastList) {
    Open();
    Load({Link("/old.png")});
    Deliver(Value({Link("/slow.png", Stalled(Picture())), Link("/quick.png")}));
    // Nothing of the new list has come yet, so the old tile stays rather than leaving the place
    // empty.
    RunFrames();
    EXPECT_THAT(Titles(), ElementsAre("/old.png"));
    RunUntil([] { return Titles() == Names{"/quick.png"}; });
    EXPECT_TRUE(Ads().IsLoading());
    server.Release();
    FinishLoad();
    // The order is that of arrival: quick came first though slow is listed before it.
    EXPECT_THAT(Titles(), ElementsAre("/quick.png", "/slow.png"));
    EXPECT_THAT(Ads().LoadedAds(), SizeIs(2));
}

TEST_F(TilesTest, NoMoreDownloadsRunAtOnceThanTheLimit) {
    Open();
    Names links;
    for (const char* path : {"/1.png", "/2.png", "/3.png", "/4.png", "/5.png"}) {
        links.push_back(Link(path, Stalled(Picture())));
    }
    Deliver(Value(links));
    RunFrames(10);
    // The answers are held, so no download can end and make room. The log lines therefore count
    // those that run together: three of the five links.
    EXPECT_THAT(TakeInfos(), Contains(HasSubstr("Downloading ad from")).Times(3));
    server.Release();
    FinishLoad();
    EXPECT_THAT(Titles(), SizeIs(5));
}

TEST_F(TilesTest, OnlyTheAdsThatTheTilesShowAreFetchedAndRead) {
    Open(R"("maxAdsToDisplay": 3)");
    Names links;
    std::size_t requests = 0;
    // Gives the requests made since the last call. The exchange sets the total to 0 and returns
    // the old one, then the total is counted afresh over all ten paths.
    const auto newRequests = [&] {
        const std::size_t before = std::exchange(requests, 0);
        for (int i = 0; i < 10; ++i) requests += server.Requests(fmt::format("/{}.png", i)).size();
        return requests - before;
    };
    for (int i = 0; i < 10; ++i) {
        links.push_back(Link(fmt::format("/{}.png", i), i == 1 ? test::Answer{.status = 404} : Picture()));
    }
    Load(links);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/1.png: Download failed: HTTP status 404")));
    // In the order in which they were cached, which the three downloads at once decide.
    const auto shown = Titles();
    EXPECT_THAT(shown, UnorderedElementsAre("/0.png", "/2.png", "/3.png"));
    // Three downloads for the tiles and the one that failed, whose place /3.png took. The links
    // after it are not tried.
    EXPECT_EQ(newRequests(), 4u);

    Ads().Config()->maxAdsToDisplay = 10;
    Ads().RefreshAds();
    FinishLoad();
    TakeErrors();
    // With room for ten, all are shown except /1.png, which still fails.
    EXPECT_THAT(Titles(), SizeIs(9));
    // Pictures that a proxy spoilt after they were cached, beyond the three tiles: none is read, so none is dropped.
    for (int i = 4; i < 10; ++i) engine::ReplaceFile(Home() / fmt::format("data/RemoteAds/{}.png", i), "<html>");
    Ads().Config()->maxAdsToDisplay = 3;
    // Called for its effect alone: the requests of the load before are counted off, so that the
    // last check sees only those of the refresh below.
    newRequests();
    Ads().RefreshAds();
    FinishLoad();
    EXPECT_EQ(Titles(), shown);
    EXPECT_EQ(newRequests(), 0u);
    EXPECT_THAT(Files(), SizeIs(9));
}

TEST_F(TilesTest, TheSameValueLoadsAgainOnlyAfterARefresh) {
    Open();
    // This key passes on a value even when it is the same as before, so the component itself has
    // to notice the repetition.
    WriteData("eager.json", R"({
        "key": {"type": "ConfigurationKey", "invokeOnRepetitiveValues": true},
        "tiles": {"type": "RemoteUIAdsConfig", "adsConfigurationKey": "eager#key",
                  "imageAdPrefab": "templates/ui/image_tile"}})");
    Ads().UpdateConfiguration(engine::Assets().Load<RemoteUIAdsConfig>("eager#tiles"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("[RemoteUIAdsConfig] Video Ad Prefab is not assigned!"));

    Load({Link("/a.png")});
    Load({Link("/a.png")});
    // One set of events for two deliveries: the second started nothing.
    EXPECT_THAT(TakeEvents(), ElementsAre("started", "completed", "loaded"));
    Ads().RefreshAds();
    RunFrames();
    // The refresh reads the file from the cache, so no download is reported.
    EXPECT_THAT(TakeEvents(), ElementsAre("loaded"));
    EXPECT_THAT(Titles(), ElementsAre("/a.png"));
}

TEST_F(TilesTest, AValueThatArrivesDuringALoadIsLoadedAfterIt) {
    Open();
    Deliver(Value({Link("/slow.png", Stalled(Picture()))}));
    // Only the newest waiting value is kept. This one is replaced before its turn, so its file
    // must not be there at the end.
    Deliver(Value({Link("/skipped.png")}));
    Deliver(Value({Link("/latest.png")}));
    server.Release();
    // The file of the list that was replaced still comes, but is no tile of the list that replaced it.
    std::set<std::string> shown;
    // The titles are gathered at each check until the load ends, so a tile that showed only for a
    // moment in between would be caught too.
    RunUntil([&] {
        for (const std::string& title : Titles()) shown.insert(title);
        return !Ads().IsLoading();
    });
    RunFrames();
    EXPECT_THAT(shown, ElementsAre("/latest.png"));
    EXPECT_THAT(Titles(), ElementsAre("/latest.png"));
    EXPECT_THAT(Files(), ElementsAre("RemoteAds/latest.png"));
}

TEST_F(TilesTest, AValueThatCannotBeReadChangesNothingAndAnEmptyListRemovesEverything) {
    Open();
    Load({Link("/a.png")});
    TakeEvents();
    // Pairs of a value and the error expected for it: no text, a JSON null, text that is no JSON,
    // and links of the wrong type.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Ads configuration value is null or empty"},
        {"null", "Failed to parse ads configuration from JSON"},
        {"<html>", "Error getting ads configuration: "},
        {R"({"links": 3})", "Error getting ads configuration: "},
    };
    for (const auto& [value, error] : cases) {
        Deliver(value);
        FinishLoad();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error), "[RemoteUIAds] Failed to get ads configuration"));
        EXPECT_THAT(TakeEvents(), ElementsAre("Failed to get ads configuration"));
        // The tile and the file of the last good list outlive each of these values.
        EXPECT_THAT(Titles(), SizeIs(1));
        EXPECT_THAT(Files(), SizeIs(1));
    }

    // Read now, since the index is empty after the next load and could no longer name the record.
    const std::string cacheKey = Index();
    // Unlike the values above, this list can be read, it just has no usable link. It counts as a
    // wish for no ads, so the tile, the file, the index and the record all go.
    Load({"null"});
    EXPECT_THAT(TakeEvents(), ElementsAre("No active ads found"));
    EXPECT_THAT(Titles(), IsEmpty());
    EXPECT_THAT(Files(), IsEmpty());
    EXPECT_EQ(Index(), "");
    EXPECT_FALSE(engine::Preferences().HasKey(cacheKey));
}

TEST_F(TilesTest, WhenNoAdCanBeLoadedTheOldTilesStayWithTheirPictures) {
    Open();
    Load({Link("/a.png")});
    // The handle turns false once the sprite is destroyed, which lets the test see when the
    // picture is given up: not with the failed load, but after the tiles are cleared.
    const auto picture = Ads().LoadedAds().at(0).sprite;
    Load({Link("/b.png", {.status = 404})});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("404"), "[RemoteUIAds] No ads could be loaded from cache"));
    EXPECT_THAT(Titles(), ElementsAre("/a.png"));
    EXPECT_TRUE(picture);

    Ads().ClearSpawnedElements();
    RunFrames();
    EXPECT_FALSE(picture);
}

TEST_F(TilesTest, DisablingDuringALoadBringsNoTilesUntilItIsSetUpAgain) {
    // The abandoned download is made again, one at a time, so that the tiles come in the order of the list.
    Open(OneAtATime);
    Deliver(Value({Link("/slow.png", Stalled(Picture()))}));
    Ads().DisableAds();
    server.Release();
    // The held download is let go and given time to end, so that a late result would have its
    // chance to bring a tile.
    FinishTransfers();
    // The list arrives while the component is disabled. It is not loaded now, but setting the
    // component up again begins with it.
    Load({Link("/slow.png"), Link("/next.png")});
    Ads().LoadAds();
    EXPECT_THAT(Titles(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("[RemoteUIAds] RemoteUIAds not initialized!"));

    Ads().Initialize(true);
    FinishLoad();
    EXPECT_THAT(Titles(), ElementsAre("/slow.png", "/next.png"));
}

TEST_F(TilesTest, LeavingOrQuittingAbandonsTheDownloadsWhichLeaveNoFileAndAReturnStartsAfresh) {
    Open();
    Deliver(Value({Link("/slow.png", Stalled(Picture()))}));
    // Waits until the download has a file on disk, as otherwise the restart would have nothing to
    // clear away.
    RunUntil([&] { return !Files().empty(); });
    Restart();
    EXPECT_THAT(Files(), IsEmpty());

    Names links;
    for (const char* path : {"/1.png", "/2.png", "/3.png", "/4.png", "/5.png"}) {
        links.push_back(Link(path, Stalled(Picture())));
    }
    const auto requests = [&] {
        std::size_t count = 0;
        for (const char* path : {"/1.png", "/2.png", "/3.png", "/4.png", "/5.png"}) {
            count += server.Requests(path).size();
        }
        return count;
    };
    // Each visit's downloads go out at once, as those of the visits left no longer hold the transport.
    for (std::size_t visit = 1; visit <= 10; ++visit) {
        Open();
        Deliver(Value(links));
        // Three of the five downloads start in each visit, as the limit allows, and none ends.
        // Visit 2 therefore waits for 6 requests in total, and visit 10 for 30.
        RunUntil([&] { return requests() == 3 * visit; });
        LoadObjects("[]");
        // The downloads are abandoned within these frames, after which the transport must be idle
        // and the folder empty.
        RunFrames(2);
        EXPECT_FALSE(engine::Use<engine::HttpTransport>().IsBusy());
        EXPECT_THAT(Files(), IsEmpty());
    }

    server.Release();
    // No list is delivered here: the key still holds the last one.
    Open();
    RunUntil([] { return Titles().size() == 5; });
    // The ten abandoned visits made 30 requests, and the last one fetched all five files.
    EXPECT_EQ(requests(), 35u);
}

TEST_F(TilesTest, MistakesInTheSceneAreNamed) {
    Spawn<RemoteUIAds>();
    EXPECT_THAT(TakeErrors(), ElementsAre("[RemoteUIAds] Configuration is not assigned!"));

    // A configuration without a key is refused with an error, like a null one, and neither leaves
    // the component initialized.
    RemoteUIAdsConfig keyless;
    Ads().UpdateConfiguration(nullptr);
    Ads().UpdateConfiguration(keyless);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[RemoteUIAds] New configuration is null!", HasSubstr("adsConfigurationKey")));
    EXPECT_FALSE(Ads().IsInitialized());

    Open();
    // The panel is a template that exists but cannot serve as a tile, so spawning fails with an
    // error. The missing video template gives a warning instead.
    Ads().Config()->imageAdPrefab = engine::Assets().Load<engine::Template>("templates/ui/panel");
    Ads().Config()->videoAdPrefab = nullptr;
    Load({Link("/a.png"), Link("/b.mp4", {Fixture("video/red_green.mp4")})});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[RemoteUIAds] Error spawning ad element: ")));
    EXPECT_THAT(TakeWarnings(), Contains("[RemoteUIAds] Failed to spawn ad element for format: Video"));
    // The failed attempts must leave no half-made tile behind.
    EXPECT_THAT(Find("Tiles").Children(), IsEmpty());
}

}
