#include <sys/resource.h>
#include <unistd.h>

#include "ads/campaigns/message_popups.h"
#include "engine/net/http_transfer.h"
#include "engine/storage/storage.h"
#include "tests/ads/ads_test.h"

namespace {

namespace fs = std::filesystem;
using namespace Monetization;
using engine::FindAll;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

/// While it lasts, files are reached as a player who is not root reaches them, in a home that is theirs.
class AsPlayer {
public:
    static constexpr int Nobody = 65534;

    explicit AsPlayer(const fs::path& home) : wasRoot(geteuid() == 0) {
        if (!wasRoot) return;
        EXPECT_EQ(lchown(home.parent_path().c_str(), Nobody, Nobody), 0);
        for (const auto& entry : fs::recursive_directory_iterator(home)) lchown(entry.path().c_str(), Nobody, Nobody);
        EXPECT_EQ(lchown(home.c_str(), Nobody, Nobody), 0);
        EXPECT_EQ(setegid(Nobody), 0);
        EXPECT_EQ(seteuid(Nobody), 0);
    }
    AsPlayer(const AsPlayer&) = delete;
    AsPlayer& operator=(const AsPlayer&) = delete;
    ~AsPlayer() {
        if (wasRoot && (seteuid(0) != 0 || setegid(0) != 0)) std::abort();
    }

private:
    bool wasRoot;
};

class CampaignPopupsTest : public test::AdsTest {
protected:
    static std::string TextCampaign(std::string_view id) {
        return fmt::format(R"("{0}": {{"message": "{0}", "button": "no", "urlButton": "yes",
                                       "url": "https://example.com/{0}", "isActive": true}})",
                           id);
    }

    static std::string PictureCampaign(std::string_view id, std::string_view mediaUrl) {
        return fmt::format(R"("{0}": {{"message": "{0}", "mediaUrl": "{1}", "clickUrl": "https://example.com/{0}",
                                       "isActive": true}})",
                           id, mediaUrl);
    }

    std::string Picture(const std::string& path) { return server.Serve(path, {Fixture("images/red_blue.png")}); }
    void Offer(const std::string& campaigns) { server.Serve("/campaigns", {"{" + campaigns + "}"}); }

    void Open(std::string_view tag = "UI") {
        LoadObjects(fmt::format(R"([{{"name": "Ui", "tag": "{}", "rect": {{}}, "components": [
            {{"type": "Canvas"}},
            {{"type": "InternalAdManager", "apiUrl": "{}", "apikey": "secret",
              "nativeRef": "templates/ads/picture_popup", "textMessageRef": "templates/ads/text_popup"}}
        ]}}])",
                                tag, server.Url("/campaigns")));
    }

    void Visit() {
        Open();
        FinishTransfers();
        RunFrames(2);
    }

    static std::string Texts(int count) {
        std::string campaigns;
        for (int i = 0; i < count; ++i) campaigns += (i ? "," : "") + TextCampaign(fmt::format("t{:02}", i));
        return campaigns;
    }

    /// From the back to the front.
    static std::vector<std::string> Messages() {
        std::vector<std::string> messages;
        for (const auto& popup : Find("Ui").Children()) messages.push_back(TextOf(*popup));
        return messages;
    }
};

TEST_F(CampaignPopupsTest, NewTextsStackInOrderOverThePictureAndAreShownOnce) {
    Offer(TextCampaign("old"));
    Visit();
    Offer(TextCampaign("first") + "," + TextCampaign("old") + "," + PictureCampaign("picture", Picture("/a.png")) +
          "," + TextCampaign("second"));
    Visit();
    EXPECT_THAT(Messages(), ElementsAre("picture", "first", "second"));
    EXPECT_EQ(server.Requests("/campaigns").at(0).at("X-API-KEY"), "secret");

    const auto popups = FindAll<TextMessageUIRef>();
    EXPECT_EQ(TextOf(popups.at(1)->closeButton->Owner()), "no");
    EXPECT_EQ(TextOf(popups.at(1)->linkButton->Owner()), "yes");
    Press(popups.at(1)->closeButton->Owner());
    Press(popups.at(0)->linkButton->Owner());
    EXPECT_THAT(Messages(), ElementsAre("picture"));
    EXPECT_THAT(engine::OpenedUrls(), ElementsAre("https://example.com/first"));

    Visit();
    EXPECT_THAT(Messages(), ElementsAre("picture"));
}

TEST_F(CampaignPopupsTest, ManyNewTextsTakeTheirTurnsAndEachIsShown) {
    Offer(Texts(10));
    Visit();
    EXPECT_THAT(Messages(), ElementsAre("t00", "t01", "t02"));

    std::vector<std::string> closed;
    for (int turn = 0; turn < 10 && !Messages().empty(); ++turn) {
        const auto popups = FindAll<TextMessageUIRef>();
        ASSERT_THAT(popups, SizeIs(testing::Le(3u)));
        closed.push_back(TextOf(popups.back()->Owner()));
        Press((turn % 2 ? popups.back()->closeButton : popups.back()->linkButton)->Owner());
        RunFrames();
    }
    EXPECT_THAT(closed, ElementsAre("t02", "t03", "t04", "t05", "t06", "t07", "t08", "t09", "t01", "t00"));
    EXPECT_THAT(engine::OpenedUrls(), SizeIs(5));

    Visit();
    EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(CampaignPopupsTest, TextsThatNeverReachedTheScreenComeAtTheNextVisit) {
    Offer(Texts(10));
    std::vector<std::string> shown;
    for (int visit = 0; visit < 5; ++visit) {
        Visit();
        for (const std::string& message : Messages()) shown.push_back(message);
    }
    EXPECT_THAT(shown, ElementsAre("t00", "t01", "t02", "t03", "t04", "t05", "t06", "t07", "t08", "t09"));
}

TEST_F(CampaignPopupsTest, ATextIsStoredAsSeenAsItShowsSoThatAKilledGameDoesNotBringItAgain) {
    Offer(Texts(4));
    Visit();
    EXPECT_THAT(Messages(), ElementsAre("t00", "t01", "t02"));
    // The system ends the game at once: what the preference file holds now is all that the next run has.
    const fs::path file = Home() / "preferences.json";
    const std::string onDisk = engine::ReadFile(file);
    Restart();
    engine::ReplaceFile(file, onDisk);
    engine::Use<engine::Storage>().Open(Home());
    Visit();
    EXPECT_THAT(Messages(), ElementsAre("t03"));
}

TEST_F(CampaignPopupsTest, EachVisitShowsOnePictureWhoseTextureGoesWithItsPopup) {
    Offer(PictureCampaign("a", Picture("/a.png")) + "," + PictureCampaign("b", Picture("/b.png")));
    std::set<std::string> seen;
    for (int visit = 0; visit < 10; ++visit) {
        Visit();
        ASSERT_THAT(Messages(), SizeIs(1));
        seen.insert(Messages()[0]);

        const NativeMessageUIRef& popup = First<NativeMessageUIRef>();
        const auto texture = popup.icon->GetTexture();
        EXPECT_TRUE(texture && popup.icon->Enabled());
        Press((visit % 2 ? popup.closeButton : popup.actionButton)->Owner());
        EXPECT_FALSE(texture);
    }
    EXPECT_THAT(seen, ElementsAre("a", "b"));
    EXPECT_THAT(engine::OpenedUrls(), SizeIs(5));
}

TEST_F(CampaignPopupsTest, APopupWithoutItsPictureStillWorks) {
    for (const std::string& mediaUrl : {std::string(), server.Serve("/rubbish.png", {"<html>"})}) {
        Offer(PictureCampaign("bare", mediaUrl));
        Visit();
        EXPECT_FALSE(First<NativeMessageUIRef>().icon->Enabled());
        Press(First<NativeMessageUIRef>().actionButton->Owner());
        EXPECT_THAT(Messages(), IsEmpty());
    }
    EXPECT_THAT(engine::OpenedUrls(), SizeIs(2));
    EXPECT_THAT(TakeWarnings(), ElementsAre("[InternalAdManager] File does not exist at path: "));
    EXPECT_THAT(TakeErrors(), ElementsAre("[InternalAdManager] Failed to parse image file."));
}

TEST_F(CampaignPopupsTest, APictureThatDoesNotDecodeIsFetchedAgain) {
    const std::string mediaUrl = server.Serve("/a.png", {"<html>Sign in</html>"});
    Offer(PictureCampaign("a", mediaUrl));
    Visit();
    EXPECT_FALSE(First<NativeMessageUIRef>().icon->Enabled());
    EXPECT_THAT(TakeErrors(), ElementsAre("[InternalAdManager] Failed to parse image file."));

    Picture("/a.png");
    for (int visit = 0; visit < 5; ++visit) {
        Visit();
        EXPECT_TRUE(First<NativeMessageUIRef>().icon->Enabled());
    }
    EXPECT_THAT(DataFiles(), ElementsAre(Pair(testing::EndsWith(".png"), Fixture("images/red_blue.png"))));
    EXPECT_THAT(server.Requests("/a.png"), SizeIs(2));
}

TEST_F(CampaignPopupsTest, APictureKeptWholeFromBeforeDownloadsHadTheirLimitIsFetchedAgain) {
    Offer(PictureCampaign("a", Picture("/a.png")));
    Visit();
    const fs::path cached = *fs::directory_iterator(Home() / "data/ConfigAssets");
    // The picture, and then more than a download may bring, which a decoder would pass over.
    fs::resize_file(cached, engine::LongestDownload + 1);

    Visit();
    EXPECT_FALSE(First<NativeMessageUIRef>().icon->Enabled());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("[InternalAdManager] Image file is larger than a download may be: " + cached.string()));
    Visit();
    EXPECT_TRUE(First<NativeMessageUIRef>().icon->Enabled());
    EXPECT_EQ(engine::ReadFile(cached), Fixture("images/red_blue.png"));
}

TEST_F(CampaignPopupsTest, APictureThatThePlayerMayNotReadIsKeptForTheNextVisit) {
    Offer(PictureCampaign("a", Picture("/a.png")));
    Visit();
    const fs::path cached = *fs::directory_iterator(Home() / "data/ConfigAssets");
    fs::permissions(cached, fs::perms::none);
    {
        const AsPlayer player(Home());
        Visit();
    }
    EXPECT_FALSE(First<NativeMessageUIRef>().icon->Enabled());
    EXPECT_THAT(TakeErrors(), ElementsAre("[InternalAdManager] Error reading file: Cannot open " + cached.string() +
                                          ": Permission denied"));

    fs::permissions(cached, fs::perms::owner_read | fs::perms::owner_write);
    {
        const AsPlayer player(Home());
        Visit();
    }
    EXPECT_TRUE(First<NativeMessageUIRef>().icon->Enabled());
    EXPECT_THAT(server.Requests("/a.png"), SizeIs(1));
}

TEST_F(CampaignPopupsTest, PicturesOfALongListAllComeWithFewFilesLeftToOpen) {
    std::string campaigns;
    for (int i = 0; i < 200; ++i) {
        campaigns += fmt::format("{}{}", i ? "," : "",
                                 PictureCampaign(fmt::format("p{}", i), Picture(fmt::format("/p{}.png", i))));
    }
    Offer(campaigns);

    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlimit before = files;
    files.rlim_cur = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}) + 100;
    setrlimit(RLIMIT_NOFILE, &files);
    Visit();
    setrlimit(RLIMIT_NOFILE, &before);

    EXPECT_THAT(DataFiles(), SizeIs(200));
    EXPECT_TRUE(First<NativeMessageUIRef>().icon->Enabled());
}

TEST_F(CampaignPopupsTest, TheMediaFolderKeepsItsBoundAndMakesRoomForANewListFromTheFilesOfTheOld) {
    const auto huge = [&](int i) {
        return server.Serve(
            fmt::format("/huge{}.png", i),
            {.body = std::string(1 << 20, 'x'), .delivery = test::Answer::Delivery::Repeated, .length = 63 << 20});
    };
    std::string campaigns;
    for (int i = 0; i < 20; ++i)
        campaigns += fmt::format("{}{}", i ? "," : "", PictureCampaign(fmt::format("p{}", i), huge(i)));
    Offer(campaigns);
    Visit();
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to fetch configurations: Download failed: The folder ConfigAssets "
                                          "would hold more than 256 MiB"));
    EXPECT_THAT(FindAll<NativeMessageUIRef>(), IsEmpty());
    std::uintmax_t total = 0;
    for (const auto& [name, content] : DataFiles()) total += content.size();
    EXPECT_EQ(total, 4u * (63 << 20));

    // Those files belong to no campaign of the next list, and give way to its picture, which its decoder reads to the
    // end of the first copy.
    const std::string picture = server.Serve(
        "/large.png",
        {.body = Fixture("images/red_blue.png"), .delivery = test::Answer::Delivery::Repeated, .length = 63 << 20});
    Offer(PictureCampaign("large", picture));
    Visit();
    EXPECT_TRUE(First<NativeMessageUIRef>().icon->Enabled());
    EXPECT_THAT(DataFiles(), ElementsAre(Pair(testing::_, SizeIs(63 << 20))));
}

TEST_F(CampaignPopupsTest, AMediaFolderThatCannotBeUsedCostsOneErrorAndNotTheTexts) {
    const fs::path folder = Home() / "data/ConfigAssets";
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"loop", [&] { fs::create_directory_symlink(folder.filename(), folder); }},
        {"unlisted", [&] { fs::create_directories(folder), fs::permissions(folder, fs::perms(0300)); }},
        {"closed", [&] { fs::create_directories(folder), fs::permissions(folder, fs::perms::none); }},
    };
    for (const auto& [name, spoil] : cases) {
        fs::remove_all(folder);
        spoil();
        Offer(TextCampaign(name) + "," + PictureCampaign("picture", Picture("/a.png")));
        {
            const AsPlayer player(Home());
            Visit();
        }
        EXPECT_THAT(Messages(), ElementsAre("picture", name));
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("[FileCacheManager] The media folder " + folder.string() +
                                                         " cannot be used: ")))
            << name;
        EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("File does not exist at path: " + folder.string())));
    }
}

TEST_F(CampaignPopupsTest, OnlyAFetchThatSucceedsPurgesTheCache) {
    Offer(PictureCampaign("a", Picture("/a.png")));
    Visit();
    const auto files = DataFiles();
    ASSERT_THAT(files, SizeIs(1));

    auto breakdowns = Breakdowns("/campaigns");
    breakdowns.push_back({{"<html>Sign in</html>"}, "not JSON"});
    breakdowns.push_back({{"{" + PictureCampaign("b", server.Url("/missing.png")) + "}"}, "404"});
    for (const auto& [answer, error] : breakdowns) {
        server.Serve("/campaigns", answer);
        Visit();
        EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr(error)));
        EXPECT_THAT(Messages(), IsEmpty());
        EXPECT_EQ(DataFiles(), files);
    }

    Offer("");
    Visit();
    EXPECT_THAT(DataFiles(), IsEmpty());
}

TEST_F(CampaignPopupsTest, WithoutTheTaggedObjectNothingIsFetched) {
    Open("Other");
    FinishTransfers();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("tagged \"UI\"")));
    EXPECT_THAT(server.Requests("/campaigns"), IsEmpty());
}

TEST_F(CampaignPopupsTest, LeavingOrQuittingDuringADownloadShowsNothingAndLeavesNoTemporaryFile) {
    const test::Answer stalled{.body = Fixture("images/red_blue.png"), .delivery = test::Answer::Delivery::Stalled};
    Offer(PictureCampaign("slow", server.Serve("/slow.png", stalled)));
    Open();
    RunUntil([&] { return server.Requests("/slow.png").size() == 1; });
    Restart();
    EXPECT_THAT(DataFiles(), IsEmpty());

    Open();
    RunUntil([&] { return server.Requests("/slow.png").size() == 2; });
    LoadObjects("[]");
    server.Release();
    FinishTransfers();
    RunFrames(2);
    EXPECT_THAT(FindAll<NativeMessageUIRef>(), IsEmpty());
    EXPECT_THAT(DataFiles(), ElementsAre(testing::Key(testing::EndsWith(".png"))));
}

}
