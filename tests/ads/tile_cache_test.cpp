/*
 * Checks how tile ads are kept on disk between loads and runs. Each ad has a file in
 * data/RemoteAds and a JSON record in the preferences, under a key made from the hash of its URL,
 * and an index entry names the key. A load fetches what is missing and removes what the list no
 * longer names. The tests load a list, spoil a file, a record or the server's answer, load again,
 * and compare files, titles, errors and request counts.
 */
#include <csignal>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/net/http_transfer.h"
#include "tests/ads/tiles_test.h"

namespace {

using engine::Preferences;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class TileCacheTest : public test::TilesTest {
protected:
    // The header suggests a file name that the cache takes over the one in the URL, so different
    // URLs can ask for the same name.
    static test::Answer Named(const std::string& name, test::Answer answer = Picture()) {
        answer.headers["Content-Disposition"] = "attachment; filename=\"" + name + "\"";
        return answer;
    }
};

TEST_F(TileCacheTest, RecordsKeepTheirStoredForm) {
    Open();
    const std::time_t before = std::time(nullptr);
    Load({Link("/a.png")});
    // With a single ad cached, the index is just that ad's key, so it leads straight to the
    // record.
    const std::string record = Preferences().GetString(Index());
    const std::string head = R"({"fileName":"a.png","creationDate":)";
    ASSERT_THAT(record, StartsWith(head));
    std::size_t digits = 0;
    // The date differs from run to run, so it is cut out of the comparison. The call to stoll
    // stores in digits how many characters the number took, and the rest of the record begins
    // right after them.
    EXPECT_GE(std::stoll(record.substr(head.size()), &digits), before);
    EXPECT_EQ(record.substr(head.size() + digits),
              R"(,"format":1,"adLink":{"title":"/a.png","landingPageURL":"https://example.com/a.png","dataURL":")" +
                  server.Url("/a.png") + R"("}})");
}

TEST_F(TileCacheTest, AnEarlierRunsRecordIsFoundByTheHashOfItsUrl) {
    // The keys are written out because a changed hash would no longer find records that are
    // already stored. The URLs have odd and even lengths, letters beyond ASCII and a character
    // that takes two UTF-16 units, and one hash is negative.
    const std::pair<std::string, std::string> cases[] = {{"abc", "RemoteAd_1099313834"},
                                                         {"ab", "RemoteAd_1093630535"},
                                                         {"چای.png", "RemoteAd_1284457250"},
                                                         {"a🚁b", "RemoteAd_-909217433"}};
    Open();
    std::filesystem::create_directories(Home() / "data/RemoteAds");
    for (const auto& [url, cacheKey] : cases) {
        // Doubled braces stand for single ones in the result, and {0} puts the URL in both places,
        // so the title tells which record was found.
        const std::string link = fmt::format(R"({{"title": "{0}", "dataURL": "{0}"}})", url);
        engine::ReplaceFile(Home() / "data/RemoteAds/kept.png", Picture().body);
        Preferences().SetString(cacheKey, R"({"fileName": "kept.png", "format": 1, "adLink": )" + link + "}");
        Preferences().SetString("RemoteAd_Index", cacheKey);
        Load({link});
        // A load that downloads also reports its start and completion. The lone event shows that
        // the stored file was used, and the server has nothing under these URLs anyway.
        EXPECT_THAT(TakeEvents(), ElementsAre("loaded"));
        EXPECT_THAT(Titles(), ElementsAre(url));
    }
}

TEST_F(TileCacheTest, ALostFileOrADamagedRecordIsDownloadedAgain) {
    Open();
    Load({Link("/a.png")});
    const std::string cacheKey = Index();
    // First the file is lost while its record stays, then the record is spoilt while its file
    // stays. Each costs one more download, which makes three requests with the first.
    std::filesystem::remove(Home() / "data/RemoteAds/a.png");
    Ads().RefreshAds();
    FinishLoad();

    Preferences().SetString(cacheKey, "{");
    Ads().RefreshAds();
    FinishLoad();
    // A load may read the record more than once, so the number of errors is left open and only
    // their text is checked.
    EXPECT_THAT(TakeErrors(), AllOf(testing::Not(IsEmpty()),
                                    testing::Each(HasSubstr("Error getting cached ad info for key " + cacheKey))));
    EXPECT_THAT(server.Requests("/a.png"), SizeIs(3));
    EXPECT_THAT(Titles(), SizeIs(1));
    EXPECT_THAT(Files(), SizeIs(1));
    EXPECT_EQ(Index(), cacheKey);
}

TEST_F(TileCacheTest, ARecordThatNamesAFormatOfMegabytesCostsAShortError) {
    Open();
    Load({Link("/a.png")});
    const std::string cacheKey = Index();
    // The stored format is a string of 4 MiB. The error quotes the unknown value, and must cut it
    // short to stay below 400 characters.
    Preferences().SetString(cacheKey, R"({"fileName": "a.png", "format": ")" + std::string(4 << 20, 'x') + R"("})");
    Ads().RefreshAds();
    FinishLoad();
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_THAT(errors, AllOf(testing::Not(IsEmpty()), testing::Each(HasSubstr("unknown value \"xxx"))));
    for (const std::string& error : errors) EXPECT_LT(error.size(), 400u);
    EXPECT_THAT(server.Requests("/a.png"), SizeIs(2)) << "It is downloaded again.";
}

TEST_F(TileCacheTest, FilesOfTheSameNameDoNotReplaceEachOther) {
    Open();
    // A plain name, one of 304 characters, which is beyond the 255 that common file systems allow,
    // and one that climbs out of the folder.
    for (const std::string& name :
         {std::string("ad.png"), std::string(300, 'x') + ".png", std::string("../../up.png")}) {
        // The first two characters keep the paths apart for each name: adx, xxx and ..x. The added
        // x keeps the last from being a step to the parent folder.
        const std::string first = Link("/first/" + name.substr(0, 2) + "x", Named(name));
        // The pictures differ in content though not in name, so a file that took another's place
        // would be noticed.
        const std::string second = Link("/second/" + name.substr(0, 2) + "x", Named(name, Picture("gif")));
        const std::string third = Link("/third/" + name.substr(0, 2) + "x", Named(name, Picture("bmp")));
        Load({first, second, third});
        EXPECT_THAT(Titles(), SizeIs(3));
        EXPECT_THAT(Files(), AllOf(SizeIs(3), testing::Each(StartsWith("RemoteAds/"))));

        // With only the second link listed, the other two files go. The one that stays must hold
        // the GIF, which shows that each record led to its own file.
        Load({second});
        EXPECT_THAT(DataFiles(), ElementsAre(testing::Pair(testing::_, Picture("gif").body)));
    }
    // From data/RemoteAds, two steps up lead to the home folder, where the file would have landed.
    EXPECT_FALSE(std::filesystem::exists(Home() / "up.png"));
}

TEST_F(TileCacheTest, AUrlThatIsListedTwiceHasOneFileAndOneTile) {
    Open(R"("maxConcurrentDownloads": 1)");
    const std::string link = Link("/ad", Stalled(Named("first.png")));
    Deliver(Value({link, link}));
    RunUntil([&] { return !server.Requests("/ad").empty(); });
    // The answer changes while the first request is held, so the two downloads of the same URL
    // bring files of different names. The later one replaces the earlier, whose file must go as
    // well.
    server.Serve("/ad", Named("second.png"));
    server.Release();
    FinishLoad();
    EXPECT_THAT(Titles(), SizeIs(1));
    EXPECT_THAT(Files(), ElementsAre("RemoteAds/second.png"));
}

TEST_F(TileCacheTest, ABadDownloadIsLoggedLeavesTheCacheAsItWasAndIsTriedAgain) {
    Open(R"("downloadTimeout": 1.9)");
    const std::string good = Link("/good.png");
    Load({good});
    const auto files = DataFiles();
    const std::string index = Index();

    auto breakdowns = Breakdowns("/bad.png");
    // This answer is never released, so the download ends by the timeout. Its wording is left
    // open: the empty text matches whatever follows the prefix.
    breakdowns.push_back({Stalled(Picture()), ""});
    for (Breakdown& breakdown : breakdowns) {
        breakdown.error = fmt::format("Error downloading and caching ad from {}: Download failed: {}",
                                      server.Url("/bad.png"), breakdown.error);
    }
    breakdowns.push_back({Named("ad.svg"), "Unknown ad format for downloaded file: "});
    // The name good.png is taken by the cached ad, so the new file gets the prefix 2_. Its content
    // is no picture, so it must go again without touching the first.
    breakdowns.push_back({Named("good.png", {"<html>"}), "Failed to load image from cached file: 2_good.png"});

    for (const auto& [answer, error] : breakdowns) {
        Deliver(Value({good, Link("/bad.png", answer)}));
        // The list is the same text in each round, and a repeated value does not start a load, so
        // from the second round on the load is asked for here.
        if (!Ads().IsLoading()) Ads().LoadAds();
        FinishLoad();
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[RemoteAdsHandler] " + error)));
        EXPECT_THAT(Titles(), ElementsAre("/good.png"));
        // The contents are compared as well as the names, so the good ad's file must not have been
        // rewritten.
        EXPECT_EQ(DataFiles(), files);
        EXPECT_EQ(Index(), index);
    }

    server.Stop();
    Ads().LoadAds();
    FinishLoad();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Download failed: ")));
    EXPECT_EQ(DataFiles(), files);
}

TEST_F(TileCacheTest, ALoginPageInPlaceOfAFileIsFetchedAgainAtTheNextVisit) {
    // One at a time, so that the files are cached, and shown, in the order of the list.
    Open(R"("maxConcurrentDownloads": 0)");
    const test::Answer page{"<html><form>Please log in to use this network</form></html>"};
    const Names links = {Link("/ad.png", page), Link("/helicopter_tour.avi", page)};
    Load(links);
    EXPECT_THAT(TakeErrors(), ElementsAre("[RemoteAdsHandler] Failed to load image from cached file: ad.png",
                                          StartsWith("[RemoteAdsHandler] Failed to load video from cached file: "
                                                     "helicopter_tour.avi: "),
                                          "[RemoteUIAds] No ads could be loaded from cache"));
    EXPECT_THAT(Files(), IsEmpty());

    const test::Answer video{Fixture("video/red_green.avi")};
    server.Serve("/ad.png", Picture());
    server.Serve("/helicopter_tour.avi", video);
    // The first visit fetches the real files in place of the pages. The further ones must leave
    // them alone, with no second copy under another name.
    for (int visit = 0; visit < 5; ++visit) {
        Ads().RefreshAds();
        FinishLoad();
    }
    const std::map<std::string, std::string> real = {{"RemoteAds/ad.png", Picture().body},
                                                     {"RemoteAds/helicopter_tour.avi", video.body}};
    EXPECT_EQ(DataFiles(), real);
    EXPECT_THAT(Titles(), ElementsAre("/ad.png", "/helicopter_tour.avi"));
}

TEST_F(TileCacheTest, AVideoThatCannotBeOpenedForNowIsKeptForTheNextVisit) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "The sanitizers check each type through a pipe, which needs descriptors of its own.";
#endif
    Open();
    const test::Answer video{Fixture("video/red_green.webm")};
    Load({Link("/film.webm", video)});
    // The tile is taken away first, so the title at the end can come only from the last refresh.
    Ads().ClearSpawnedElements();
    RunFrames();
    {
        // Every descriptor is taken, as by a game that has too many files open.
        std::vector<int> taken;
        // The loop ends when open returns -1, which here means that the process has reached its
        // limit. The descriptors are given back before the checks, as the next refresh needs some.
        for (int descriptor; (descriptor = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken.push_back(descriptor);
        Ads().RefreshAds();
        FinishLoad();
        for (const int descriptor : taken) close(descriptor);
    }
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(StartsWith("[RemoteAdsHandler] Error loading ad from cache film.webm: "),
                                  HasSubstr("Too many open files")),
                            "[RemoteUIAds] No ads could be loaded from cache"));
    // The failure says nothing about the file's content, so the file stays. The single request at
    // the end shows that it was not fetched again.
    EXPECT_THAT(Files(), ElementsAre("RemoteAds/film.webm"));

    Ads().RefreshAds();
    FinishLoad();
    EXPECT_THAT(Titles(), ElementsAre("/film.webm"));
    EXPECT_THAT(server.Requests("/film.webm"), SizeIs(1));
}

TEST_F(TileCacheTest, AHugeFileIsCutShortAndLeavesNoFile) {
    Open();
    const std::string good = Link("/good.png");
    // Both answers have a length of 300 MiB, made from a body of 1 MiB.
    for (const auto delivery : {test::Answer::Delivery::Repeated, test::Answer::Delivery::Endless}) {
        const test::Answer huge{.body = std::string(1 << 20, 'x'), .delivery = delivery, .length = 300 << 20};
        const std::string path = fmt::format("/huge{}.png", int(delivery));
        Load({good, Link(path, huge)});
        EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(path + ": Download failed: The answer is too long")));
        EXPECT_THAT(Titles(), ElementsAre("/good.png"));
        EXPECT_THAT(Files(), ElementsAre("RemoteAds/good.png"));
    }
}

TEST_F(TileCacheTest, TheFolderKeepsItsBoundAndAFileThatWouldPassItIsNotKept) {
    // The limit lies above the number of links, so that the downloads can run side by side and the
    // folder's bound has to hold while files are still growing.
    Open(R"("maxConcurrentDownloads": 10)");
    Names links;
    for (int i = 0; i < 5; ++i) {
        // The picture, over and over, which its decoder passes over.
        const test::Answer huge{
            .body = Picture().body, .delivery = test::Answer::Delivery::Repeated, .length = 63 << 20};
        links.push_back(Link(fmt::format("/huge{}.png", i), huge));
    }
    Load(links);
    // Four files of 63 MiB take 252 MiB and fit below the bound. A fifth would make 315, so
    // exactly one is refused, whichever it is.
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith(": Download failed: The folder RemoteAds would hold more than "
                                                   "256 MiB")));
    EXPECT_THAT(Titles(), SizeIs(4));
    std::uintmax_t total = 0;
    for (const auto& [name, content] : DataFiles()) total += content.size();
    EXPECT_EQ(total, 4u * (63 << 20));
}

TEST_F(TileCacheTest, APictureKeptWholeFromBeforeDownloadsHadTheirLimitIsFetchedAgain) {
    Open();
    Load({Link("/a.png")});
    // The picture, and then more than a download may bring, which a decoder would pass over.
    std::filesystem::resize_file(Home() / "data/RemoteAds/a.png", engine::LongestDownload + 1);
    Ads().RefreshAds();
    FinishLoad();
    // This refresh reports the file, and after the next one the picture is there as the server
    // sends it.
    EXPECT_THAT(TakeErrors(), Contains("[RemoteAdsHandler] Failed to load image from cached file: a.png"));
    Ads().RefreshAds();
    FinishLoad();
    EXPECT_THAT(Titles(), ElementsAre("/a.png"));
    EXPECT_EQ(DataFiles(), (std::map<std::string, std::string>{{"RemoteAds/a.png", Picture().body}}));
}

// A child process plays the game that is killed, since a killed process gets no chance to clean
// up. The pipe tells the parent when the download has begun to write: no byte is sent, the child
// just closes its end.
TEST_F(TileCacheTest, WhatADownloadLeftWhenTheGameWasKilledIsClearedAtTheNextLoad) {
    Open();
    const std::string slow = Link("/slow.png", Stalled(Picture()));
    int downloading[2];
    ASSERT_EQ(pipe(downloading), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        try {
            Deliver(Value({slow}));
            RunUntil([&] { return !Files().empty(); });
            close(downloading[1]);
            // The child keeps the download open until it is killed.
            for (;;) RunFrames();
        } catch (...) {
            // The child must not return into the test runner, which would carry on with the tests
            // a second time. Leaving with _exit also skips the cleanup of what it shares with the
            // parent.
            _exit(1);
        }
    }
    // The read below returns 0 only when no process holds a writing end, so without this the
    // parent would wait for itself. A child that failed ends the wait too, but leaves no temporary
    // file for the check further down.
    close(downloading[1]);
    char nothing = 0;
    ASSERT_EQ(read(downloading[0], &nothing, 1), 0);
    close(downloading[0]);
    ::kill(game, SIGKILL);
    // Once the child has been waited for, it can no longer change the folder.
    waitpid(game, nullptr, 0);
    ASSERT_THAT(Files(), ElementsAre(EndsWith(".tmp")));

    server.Release();
    const std::string quick = Link("/a.png");
    for (int visit = 0; visit < 3; ++visit) {
        Restart();
        Open();
        Load({quick});
    }
    EXPECT_THAT(Files(), ElementsAre("RemoteAds/a.png"));
}

TEST_F(TileCacheTest, AStoredNameThatIsNoPlainFileNameCountsAsMissing) {
    Open();
    const std::filesystem::path outside = Home() / "data/outside.png";
    const std::string kept = Link("/kept.png");
    Load({kept});
    const std::string cacheKey = Index();
    const std::string record = Preferences().GetString(cacheKey);
    // Writes the outside picture anew and stores the record with another file name. It starts from
    // the record saved above, as each round of loads replaces or removes the stored one. A load
    // that followed the name would find a valid picture there.
    const auto damage = [&](const std::string& name) {
        engine::ReplaceFile(outside, Picture().body);
        std::string damaged = record;
        const std::string stored = R"("fileName":"kept.png")";
        Preferences().SetString(
            cacheKey, damaged.replace(damaged.find(stored), stored.size(), R"("fileName":")" + name + R"(")"));
    };

    // Counts the requests for the ad, with one already made. Each name adds three: the repair, the
    // attempt that gets status 500, and the load after the removal. After four names that makes
    // 13.
    std::size_t downloads = 1;
    for (const std::string& name :
         {std::string("../outside.png"), outside.string(), std::string("."), std::string("..")}) {
        damage(name);
        Ads().RefreshAds();
        FinishLoad();
        EXPECT_THAT(server.Requests("/kept.png"), SizeIs(++downloads)) << name;
        EXPECT_TRUE(std::filesystem::exists(outside)) << name;

        // Not fetched again, the file is looked for at no path, not even at the folder or the one above it, so the
        // warning can give only the stored name.
        damage(name);
        server.Serve("/kept.png", {.status = 500});
        Ads().RefreshAds();
        FinishLoad();
        ++downloads;
        EXPECT_THAT(TakeWarnings(), Contains("[RemoteAdsHandler] Cached file not found: " + name)) << name;
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Download failed: HTTP status 500"))) << name;
        server.Serve("/kept.png", Picture());

        // With the ad gone from the list its record is removed, and removing its file must not
        // follow the stored name either.
        damage(name);
        Load({Link("/other.png")});
        EXPECT_TRUE(std::filesystem::exists(outside)) << name;
        EXPECT_EQ(Preferences().GetString(cacheKey), "") << name;
        Load({kept});
        ++downloads;
    }
    EXPECT_THAT(Titles(), ElementsAre("/kept.png"));
}

}
