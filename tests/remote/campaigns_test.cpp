/*
 * Runs the campaign client against a real server: a fetch gets a JSON object, its entries go to a
 * text and a picture module, and these tell their listeners what is new. What has been seen is
 * kept in the preferences, pictures in a cache folder. The fixture's listeners write deliveries as
 * lines such as `t=M (new)`, so a test serves an answer, fetches, and compares lines, log,
 * preferences or files. Stalled answers hold a transfer in mid-body until the test releases it.
 */
#include <climits>
#include <fstream>

#include "engine/net/url.h"
#include "engine/storage/drafts.h"
#include "engine/storage/preferences.h"
#include "remote/campaigns/config_manager.h"
#include "remote/campaigns/hash_utility.h"
#include "remote/campaigns/message_modules.h"
#include "remote/http/network_client.h"
#include "remote/registration.h"
#include "tests/http/http_test.h"

namespace Tolmark::ConfigApi {
namespace {

using namespace testing;
using engine::Preferences;
using Delivery = test::Answer::Delivery;

class CampaignsTest : public test::HttpTest {
protected:
    CampaignsTest() {
        RegisterRemoteTypes();
        const auto text = std::make_shared<TextMessageModule>();
        text->OnTextMessagesReady.Add([this](const std::vector<TextMessageResult>& results) {
            for (const auto& [config, isNew, seen] : results) {
                Note(config.id, config.message, isNew);
                // Only new texts use up `shownTexts`: at 1, the first of two new ones is stored as
                // seen and the second stays new.
                if (isNew && shownTexts-- > 0) seen.Store();
            }
        });
        const auto native = std::make_shared<NativeMessageModule>(cache);
        native->OnNativeMessagesReady.Add([this](const std::vector<NativeMessageResult>& results) {
            for (const auto& [config, path, isNew] : results) Note(config.id, engine::ReadFile(path), isNew);
        });
        client.RegisterModule(text);
        // A null module must do no harm between two real ones.
        client.RegisterModule(nullptr);
        client.RegisterModule(native);
    }

    void Note(const std::string& id, const std::string& content, bool isNew) {
        delivered.push_back(id + "=" + content + (isNew ? " (new)" : ""));
    }

    // Waits for the end, so a test that has to act during a fetch calls `FetchConfigurationsAsync`
    // itself.
    bool Fetch(test::Answer answer) {
        delivered.clear();
        server.Serve("/campaigns", std::move(answer));
        return Await(client.FetchConfigurationsAsync());
    }

    // Also serves the picture: building the entry replaces whatever was at that path.
    std::string Native(const std::string& id, test::Answer picture) {
        return fmt::format(R"("{}": {{"mediaUrl": "{}", "isActive": true}})", id,
                           server.Serve("/" + id + ".png", std::move(picture)));
    }

    void LoadTester() {
        LoadObjects(
            fmt::format(R"([{{"name": "Service", "components": [{{"type": "ConfigApiTester", "apiUrl": "{}"}}]}}])",
                        server.Url("/campaigns")));
    }

    std::string StoredPreferences() {
        Preferences().Flush();
        return engine::ReadFile(Home() / "preferences.json");
    }

    // The id inside, 7, is not what a delivery carries: that is the key, "t".
    const std::string greeting = R"("t": {"id": 7, "message": "M", "isActive": true})";
    std::shared_ptr<FileCacheManager> cache = std::make_shared<FileCacheManager>();
    ConfigManager client{server.Url("/campaigns"), "key"};
    std::vector<std::string> delivered;
    int shownTexts = INT_MAX;  ///< Of those delivered, how many more reach the screen.
};

TEST_F(CampaignsTest, RoutesByFieldsAndTellsWhatIsNew) {
    // "off" is not active and "five" is not an object: the first is remembered but not delivered,
    // the second passed over.
    const test::Answer all{"{" + Native("n", {"N"}) + "," + greeting + R"(, "off": {"message": "O"}, "five": 5})"};
    EXPECT_TRUE(Fetch(all));
    EXPECT_THAT(delivered, ElementsAre("t=M (new)", "n=N (new)"));
    EXPECT_EQ(Preferences().GetString("ConfigKnownKeys_TextMessages"), "t,off");
    // The hash covers the entry without spaces, so the spacing of the answer does not matter.
    EXPECT_EQ(Preferences().GetString("ConfigHash_TextMessages_off"), HashUtility::GetMd5Hash(R"({"message":"O"})"));
    EXPECT_THAT(server.Requests("/campaigns"), ElementsAre(Contains(Pair("X-API-KEY", "key"))));

    EXPECT_TRUE(Fetch(all));
    EXPECT_THAT(delivered, ElementsAre("t=M", "n=N"));
    // One request for two fetches, as the second finds the file in the cache; and the key for the
    // service does not go along with a picture's request.
    EXPECT_THAT(server.Requests("/n.png"), ElementsAre(Not(Contains(Key("X-API-KEY")))));

    // A changed message makes t new again, an escape is decoded and a doubled comma is put up
    // with. "off" is still present, so only n counts as removed.
    EXPECT_TRUE(Fetch({R"({"t": {"message": "\u0633", "isActive": true},, "off": {}})"}));
    EXPECT_THAT(delivered, ElementsAre("t=س (new)"));
    EXPECT_THAT(TakeInfos(), ElementsAre("[ConfigManager] Cleaned up preferences for removed campaign: n"));
    EXPECT_THAT(StoredPreferences(), Not(HasSubstr("NativeMessages")));

    // An empty answer is valid and means no campaigns. Each round fetches everything first, so
    // that there is something to forget; n is new again because it was forgotten.
    for (const char* none : {"{}", " [] "}) {
        EXPECT_TRUE(Fetch(all));
        EXPECT_THAT(delivered, Contains("n=N (new)"));
        EXPECT_TRUE(Fetch({none}));
        EXPECT_EQ(StoredPreferences(), "{}\n");
    }
}

TEST_F(CampaignsTest, AFailedFetchForgetsNothing) {
    ASSERT_TRUE(Fetch({"{" + greeting + "}"}));
    const std::string before = StoredPreferences();
    const std::string failed = "Failed to fetch configurations: ";

    const std::string requestFailed = failed + "GET request failed: ";
    for (const auto& [answer, error] : Breakdowns("/campaigns")) {
        EXPECT_FALSE(Fetch(answer));
        EXPECT_THAT(TakeErrors(), ElementsAre(requestFailed + error));
    }
    // The page holds an object that would parse if cut out, and must still be refused.
    for (const char* rubbish : {R"(<html lang="en"><script>x = {"a": {"b": 1}}</script>)", "{oops}", "[oops", " "}) {
        EXPECT_FALSE(Fetch({rubbish}));
        EXPECT_THAT(TakeErrors(), ElementsAre(failed + "The answer is not JSON."));
    }
    // Well formed but 300 deep, which the parser refuses: hence two errors, its own and the
    // fetch's.
    EXPECT_FALSE(Fetch({R"({"a":)" + std::string(300, '[') + std::string(300, ']') + "}"}));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Failed to parse JSON"), StartsWith(failed)));
    EXPECT_FALSE(Fetch({""}));
    // Had a failure counted as an empty list, the file would now hold an empty object.
    EXPECT_EQ(StoredPreferences(), before);
}

TEST_F(CampaignsTest, PicturesLoadTogetherAndOneFailureFailsTheFetch) {
    const std::string slow = Native("slow", {.body = "SS", .delivery = Delivery::Stalled});
    server.Serve("/campaigns", {"{" + slow + "," + Native("quick", {"Q"}) + "}"});
    const auto fetch = client.FetchConfigurationsAsync();
    const std::string quickFile = "ConfigAssets/" + HashUtility::GetMd5Hash(server.Url("/quick.png")) + ".png";
    // If the pictures loaded one after the other, quick would wait for slow, which waits for the
    // release, and this would throw.
    RunUntil([&] { return std::filesystem::exists(Home() / "data" / quickFile); });
    server.Release();
    EXPECT_TRUE(Await(fetch));
    // In the order of the answer, not of arrival.
    EXPECT_THAT(delivered, ElementsAre("slow=SS (new)", "quick=Q (new)"));

    const auto files = DataFiles();
    EXPECT_FALSE(Fetch({"{" + slow + "," + Native("lost", {.status = 404}) + "," + greeting + "}"}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to fetch configurations: Download failed: HTTP status 404"));
    // Texts do not wait for pictures. The picture module delivers nothing at all, not even slow,
    // which is in the cache.
    EXPECT_THAT(delivered, ElementsAre("t=M (new)"));
    EXPECT_EQ(DataFiles(), files);

    EXPECT_TRUE(Fetch({"{" + slow + "," + Native("lost", {"L"}) + "," + greeting + "}"}));
    EXPECT_THAT(delivered, ElementsAre("t=M", "slow=SS", "lost=L (new)"));
}

TEST_F(CampaignsTest, ATextIsSeenOnceItReachesTheScreenAndPicturesAndTheOthersOnceDelivered) {
    const std::string answer = "{" + greeting +
                               R"(, "u": {"message": "U", "isActive": true}, "off": {"message": "O"},)" +
                               Native("n", {"N"}) + "}";
    shownTexts = 1;
    // t uses the one place on the screen and is stored; u is delivered but stays new.
    EXPECT_TRUE(Fetch({answer}));
    EXPECT_THAT(delivered, ElementsAre("t=M (new)", "u=U (new)", "n=N (new)"));
    EXPECT_TRUE(Preferences().HasKey("ConfigHash_TextMessages_off"));

    // What has been shown is seen even if the game is killed next.
    EXPECT_THAT(engine::ReadFile(Home() / "preferences.json"), HasSubstr("ConfigHash_TextMessages_t"));
    shownTexts = 0;
    EXPECT_TRUE(Fetch({answer}));
    EXPECT_THAT(delivered, ElementsAre("t=M", "u=U (new)", "n=N"));
    shownTexts = 1;
    // u is stored during this delivery, after it was found to be new, so the change shows in the
    // next fetch.
    EXPECT_TRUE(Fetch({answer}));
    EXPECT_THAT(delivered, ElementsAre("t=M", "u=U (new)", "n=N"));
    EXPECT_TRUE(Fetch({answer}));
    EXPECT_THAT(delivered, ElementsAre("t=M", "u=U", "n=N"));
}

TEST_F(CampaignsTest, ACampaignThatCannotBeReadIsLeftOutAlone) {
    const std::string broken = R"("bad": {"message": 5, "isActive": true})";
    EXPECT_TRUE(Fetch({"{" + broken + "," + greeting + "}"}));
    EXPECT_THAT(delivered, ElementsAre("t=M (new)"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("\"bad\""), HasSubstr("a text is expected"))));

    // Nothing was remembered of the broken one, so it is new once it can be read, while t is
    // known.
    EXPECT_TRUE(Fetch({R"({"bad": {"message": "B", "isActive": true},)" + greeting + "}"}));
    EXPECT_THAT(delivered, ElementsAre("bad=B (new)", "t=M"));
}

TEST_F(CampaignsTest, HoweverManyCampaignsComeThePlayersChoicesStayInTheFile) {
    Preferences().SetInt("Language", 1);
    std::string answer = "{";
    for (int i = 0; i < 1100; ++i) {
        // An id has 4 + 3996 = 4000 bytes, so 256 KiB holds 65 at most even if each were stored
        // once; 1100 are far too many.
        answer += fmt::format(R"({}"{:04}{}": {{"message": "M", "isActive": true}})", i ? "," : "", i,
                              std::string(3996, 'x'));
    }
    EXPECT_TRUE(Fetch({answer + "}"}));
    EXPECT_THAT(TakeWarnings(), ElementsAre(EndsWith("campaigns are left out: remembering them would take more "
                                                     "than 256 KiB.")));
    const std::size_t shown = delivered.size();
    EXPECT_THAT(shown, AllOf(Gt(10u), Lt(1100u)));
    // The same campaigns must fit again, or those shown would change and come up as new.
    EXPECT_TRUE(Fetch({answer + "}"}));
    TakeWarnings();
    EXPECT_THAT(delivered, AllOf(SizeIs(shown), Each(Not(EndsWith("(new)")))));

    Restart();
    EXPECT_EQ(Preferences().GetInt("Language"), 1);
}

TEST_F(CampaignsTest, CachedFilesAreNamedByTheirUrlAlone) {
    EXPECT_EQ(HashUtility::GetMd5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Await(cache->GetOrDownloadFileAsync("")), "");
    // A cached file that the answers below name in a header, as if to have it overwritten.
    const std::filesystem::path victim = Await(cache->GetOrDownloadFileAsync(server.Serve("/victim.png", {"mine"})));

    // The extension comes from the path: a query does not count, nor a dot in a folder, one with
    // encoded slashes behind it, or one with nothing behind it. The last extension is too long: 32
    // digits of hash and 241 characters make 273, more than the 255 that common file systems
    // allow.
    const std::pair<std::string, std::string> cases[] = {
        {"/banner.jpg?v=2", ".jpg"},
        {"/banner.jpg?v=3.gif", ".jpg"},
        {"/v1.2/banner", ""},
        {"/a.b%2F..%2F..%2Fescaped", ""},
        {"/banner.", ""},
        {"/banner." + std::string(240, 'x'), ""},
    };
    for (const auto& [target, extension] : cases) {
        // Answers are looked up by decoded path without the query, so the first two cases share
        // one; their files differ, as the whole URL is hashed.
        server.Serve(engine::PercentDecode(target.substr(0, target.find('?'))),
                     {"theirs", 200, {{"Content-Disposition", "filename=" + victim.filename().string()}}});
        EXPECT_EQ(Await(cache->GetOrDownloadFileAsync(server.Url(target))),
                  victim.parent_path() / (HashUtility::GetMd5Hash(server.Url(target)) + extension));
    }
    EXPECT_EQ(engine::ReadFile(victim), "mine");
    EXPECT_THAT(DataFiles(), SizeIs(std::size(cases) + 1));

    FileCacheManager later;
    EXPECT_TRUE(later.GetOrDownloadFileAsync(server.Url("/victim.png")).IsDone());
    // Removes what this manager has not been asked for. The request counts for one purge, so the
    // next takes the last file too.
    later.PurgeUnusedFiles();
    EXPECT_THAT(DataFiles(), ElementsAre(Pair(_, "mine")));
    later.PurgeUnusedFiles();
    EXPECT_THAT(DataFiles(), IsEmpty());
}

TEST_F(CampaignsTest, TheTesterFetchesTheSampleCampaignsAndSweeps) {
    engine::ReplaceFile(Home() / "data/ConfigAssets/old.png", "old");
    // Nothing is served at the path, so the sample service itself answers.
    LoadTester();
    FinishTransfers();
    EXPECT_THAT(TakeInfos(), IsSupersetOf({"--- RECEIVED 1 TEXT MESSAGES ---", "--- RECEIVED 2 NATIVE MESSAGES ---",
                                           "[FileCacheManager] Garbage Collected old asset: old.png",
                                           "[ConfigApiTester] Fetch and cleanup process complete!"}));
    EXPECT_THAT(DataFiles(), AllOf(SizeIs(2), Each(Pair(_, StartsWith("\x89PNG")))));
}

TEST_F(CampaignsTest, LeavingOrQuittingInMidDownloadLeavesNoFile) {
    server.Serve("/campaigns", {"{" + Native("slow", {.body = "SS", .delivery = Delivery::Stalled}) + "}"});
    LoadTester();
    RunUntil([&] { return !DataFiles().empty(); });
    // An empty scene takes the tester away, which cancels its fetch.
    LoadObjects("[]");
    FinishTransfers();
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to fetch configurations: The operation was cancelled."));
    EXPECT_THAT(DataFiles(), IsEmpty());

    LoadTester();
    RunUntil([&] { return !DataFiles().empty(); });
    // Nothing waits for the transfer this time: the restart itself must clear up.
    Restart();
    EXPECT_THAT(DataFiles(), IsEmpty());
}

TEST_F(CampaignsTest, APurgeSparesTheDownloadsOfOtherManagersWhichLeaveWhatEndedToTheNext) {
    const auto slow = cache->GetOrDownloadFileAsync(server.Serve("/slow.png", {"SS", 200, {}, Delivery::Stalled}));
    RunUntil([&] { return !DataFiles().empty(); });
    const std::filesystem::path folder = Home() / "data/ConfigAssets";
    // A draft that no download owns, which a purge must tell from the one that slow is writing.
    std::ofstream(folder / engine::DraftName("")) << "what a killed run left";

    FileCacheManager later;
    Await(later.GetOrDownloadFileAsync(server.Serve("/quick.png", {"Q"})));
    later.PurgeUnusedFiles();
    server.Release();
    EXPECT_EQ(engine::ReadFile(Await(slow)), "SS");
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_THAT(DataFiles(), UnorderedElementsAre(Pair(_, "Q"), Pair(_, "SS")));
}

TEST_F(CampaignsTest, APictureThatAnEarlierVisitIsFetchingIsFetchedOnceForBoth) {
    // The delay keeps the first request open while the second manager asks.
    const std::string bad = server.Serve("/bad.png", {.status = 500, .delay = std::chrono::milliseconds(300)});
    const auto earlier = cache->GetOrDownloadFileAsync(bad);
    FileCacheManager later;
    const auto failing = later.GetOrDownloadFileAsync(bad);
    for (const auto* download : {&earlier, &failing}) {
        EXPECT_THAT([&] { Await(*download); },
                    ThrowsMessage<Core::NetworkError>(StrEq("Download failed: HTTP status 500")));
    }
    // The failure is shared, not retried: two callers, one request.
    EXPECT_THAT(server.Requests("/bad.png"), SizeIs(1));

    // An earlier visit that is left gives its download up, and one of those that waited for it makes it again.
    const std::string slow = server.Serve("/slow.png", {.body = "SS", .delivery = Delivery::Stalled});
    engine::CancellationSource leaving;
    const auto left = cache->GetOrDownloadFileAsync(slow, leaving.Token());
    // The first request must have arrived, or the cancel could come before it and the count below
    // would be one lower.
    RunUntil([&] { return server.Requests("/slow.png").size() == 1; });
    // The first to wait makes it, though its manager is gone by then.
    auto gone = std::make_unique<FileCacheManager>();
    const auto orphan = gone->GetOrDownloadFileAsync(slow);
    const auto first = later.GetOrDownloadFileAsync(slow);
    const auto second = later.GetOrDownloadFileAsync(slow);
    RunFrames(3);
    gone.reset();
    leaving.Cancel();
    EXPECT_THROW(Await(left), engine::CancelledError);
    RunUntil([&] { return server.Requests("/slow.png").size() == 2; });
    server.Release();
    EXPECT_EQ(engine::ReadFile(Await(first)), "SS");
    EXPECT_EQ(Await(second), Await(first));
    EXPECT_EQ(Await(orphan), Await(first));
    // One request given up and one made again, for four callers.
    EXPECT_THAT(server.Requests("/slow.png"), SizeIs(2));
}

TEST_F(CampaignsTest, AnAnswerThatNobodyIsLeftToShowStaysNew) {
    const std::string answer = "{" + greeting + "}";
    server.Serve("/campaigns", {.body = answer, .delivery = Delivery::Stalled});
    LoadTester();
    // The scene is gone before the answer is complete, so the text reaches nobody and must not be
    // stored as seen.
    LoadObjects("[]");
    server.Release();
    FinishTransfers();
    EXPECT_TRUE(Fetch({answer}));
    EXPECT_THAT(delivered, ElementsAre("t=M (new)"));
}

}
}
