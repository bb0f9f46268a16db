/*
 * Runs configuration managers against a test server and checks what the key listeners, the log and
 * the stored cache end up with. The fixture builds scenes from JSON text and notes each raised
 * change as "name=value" in one list, so the order across keys is checked too. A test serves an
 * answer, starts a run or forces a check, and then takes what was collected. Taking empties a
 * list, so an expectation covers just what happened since the last take. The answer must be served
 * before StartRun, which already includes the first check.
 */
#include "engine/storage/preferences.h"
#include "remote/configuration/configuration_example.h"
#include "remote/configuration/configuration_manager.h"
#include "remote/records/local_save_load.h"
#include "remote/registration.h"
#include "tests/http/http_test.h"

namespace Tolmark::Tools {
namespace {

using namespace testing;

class ConfigurationTest : public test::HttpTest {
protected:
    // The assets "a" and "eager" share the key "a" but differ on repeated values; "nameless" has
    // no key, which gives the manager an entry with nothing to look up.
    ConfigurationTest() {
        RegisterRemoteTypes();
        WriteData("keys.json", R"({"a": {"type": "ConfigurationKey", "key": "a"},
                                   "b": {"type": "ConfigurationKey", "key": "b"},
                                   "eager": {"type": "ConfigurationKey", "key": "a", "invokeOnRepetitiveValues": true},
                                   "nameless": {"type": "ConfigurationKey"}})");
    }

    static engine::Ref<ConfigurationKey> KeyAsset(const std::string& name) {
        return engine::Assets().Load<ConfigurationKey>("keys#" + name);
    }

    std::string Manager(std::string_view keys = R"(["keys#a", null, "keys#nameless", "keys#b"])") const {
        return fmt::format(R"({{"name": "Service", "components": [{{"type": "ConfigurationManager", "apiEndpoint": "{}",
                               "apiKey": "secret", "configurationKeys": {}}}]}})",
                           server.Url("/config"), keys);
    }

    /// Begins a new run, up to the end of its first check.
    void StartRun(const std::string& objects) {
        // The order matters: Restart drops the listeners of the run before, so a change is still
        // noted once after several runs, and the new ones must be in place before the objects
        // load, or they would miss the first check.
        Restart();
        for (const std::string name : {"a", "b", "eager"}) {
            KeyAsset(name)->Subscribe(
                [this, name](const std::string& value) { raised.push_back(fmt::format("{}={}", name, value)); });
        }
        LoadObjects("[" + objects + "]");
        FinishTransfers();
    }

    void Check(test::Answer answer) {
        server.Serve("/config", std::move(answer));
        Await(First<ConfigurationManager>().ForceCheckAsync());
    }

    // Reads through a new cache object, so the result is what was saved and not what a manager
    // holds in memory.
    static std::string Stored(const std::string& key) {
        ConfigurationCache cache;
        cache.LoadFromDisk();
        return cache.GetValue(key, "none");
    }

    std::vector<std::string> TakeRaised() { return std::exchange(raised, {}); }

private:
    std::vector<std::string> raised;
};

TEST_F(ConfigurationTest, HandsOutValuesAsTextsAndRaisesOnChange) {
    const test::Answer first{R"({"b": "x\\y", "a": {"customer": "c", "links": []}})"};
    server.Serve("/config", first);
    StartRun(Manager());
    // The answer names "b" first, yet the events follow the manager's key list. An object comes
    // out as compact JSON text, and the escape in "b" stays as written, with both backslashes.
    EXPECT_THAT(TakeRaised(), ElementsAre(R"(a={"customer":"c","links":[]})", R"(b=x\\y)"));
    EXPECT_THAT(server.Requests("/config"), ElementsAre(Contains(Pair("X-API-KEY", "secret"))));
    EXPECT_THAT(TakeInfos(),
                AllOf(Contains(R"([ConfigurationManager] Configuration 'b' initialized with value 'x\\y')"),
                      Each(Not(HasSubstr("secret")))));

    // Adding the same asset twice must count once: two unchanged checks give two events, not four.
    // They come from "eager" alone, as "a" and "b" stay silent on a repeated value.
    for (int i = 0; i < 2; ++i) First<ConfigurationManager>().AddConfigurationKey(KeyAsset("eager"));
    Check(first);
    Check(first);
    EXPECT_THAT(TakeRaised(), ElementsAre(StartsWith("eager="), StartsWith("eager=")));
    EXPECT_THAT(TakeInfos(), Contains("[ConfigurationManager] No configuration changes detected").Times(2));

    Check({R"({"b": 5})"});
    Check({R"({"b": null})"});
    EXPECT_THAT(TakeRaised(), ElementsAre("b=5", "b="));
    EXPECT_THAT(TakeInfos(), Contains(R"([ConfigurationManager] Configuration 'b' changed from 'x\\y' to '5')"));
    // The last two answers left "a" out, which must neither raise it nor drop it from the cache.
    EXPECT_EQ(Stored("a"), R"({"customer":"c","links":[]})");
}

TEST_F(ConfigurationTest, AFailedCheckReplaysTheCacheAndAnEmptyAnswerDoesNot) {
    server.Serve("/config", {R"({"a": "A", "b": ""})"});
    StartRun(Manager());
    TakeRaised();

    const std::string failed = "[ConfigurationManager] Failed to fetch configurations: GET request failed: ";
    for (const auto& [answer, error] : Breakdowns("/config")) {
        server.Serve("/config", answer);
        StartRun(Manager());
        EXPECT_THAT(TakeWarnings(), ElementsAre(failed + error));
        // The first answer gave "b" an empty value, so the replay raises nothing for it.
        EXPECT_THAT(TakeRaised(), ElementsAre("a=A"));
    }
    for (const char* body : {"", "{}", "<html>Bad gateway</html>"}) {
        server.Serve("/config", {body});
        StartRun(Manager());
        EXPECT_THAT(TakeWarnings(), ElementsAre("[ConfigurationManager] No config found in server response"));
        EXPECT_THAT(TakeRaised(), IsEmpty());
    }
    server.Stop();
    StartRun(Manager());
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith(failed)));
    EXPECT_THAT(TakeRaised(), ElementsAre("a=A"));
}

TEST_F(ConfigurationTest, AFailingListenerCostsOneCheck) {
    server.Serve("/config", {R"({"a": "old"})"});
    StartRun(Manager());
    const engine::Callback<std::string> failing = [](const std::string&) { throw std::runtime_error("Oops"); };
    KeyAsset("a")->Subscribe(failing);
    Check({R"({"a": "new"})"});
    EXPECT_THAT(TakeErrors(), ElementsAre("[ConfigurationManager] Error processing server response: Oops"));
    // The recorder subscribed before the failing listener, so it still hears "new". The exception
    // then fails the check, and the cached "old" is raised again because "new" was not saved.
    EXPECT_THAT(TakeRaised(), ElementsAre("a=old", "a=new", "a=old"));

    KeyAsset("a")->Unsubscribe(failing);
    Check({R"({"a": "new"})"});
    EXPECT_EQ(Stored("a"), "new");
}

TEST_F(ConfigurationTest, TheLoopNeverOverlapsAndOutlivesItsManager) {
    server.Serve("/config", {R"({"a": 1})"});
    // Two managers are loaded, but the requests and events counted below are those of one.
    StartRun(Manager() + "," + Manager());
    auto& manager = First<ConfigurationManager>();
    manager.SetCheckInterval(0.5f);
    EXPECT_THAT(TakeInfos(), Contains("[ConfigurationManager] Check interval updated to: 1 seconds"));
    engine::Time().SetScale(0);
    // The wait already under way keeps its old length: nothing starts in 29 seconds despite the
    // new interval of one, and a check starts within the next 5, although the time scale is 0.
    RunSeconds(29);
    EXPECT_FALSE(manager.IsChecking());

    server.Serve("/config", {.body = R"({"a": 2})", .delivery = test::Answer::Delivery::Stalled});
    RunSeconds(5);
    EXPECT_TRUE(manager.IsChecking());
    // A check forced during another is done at once and sends nothing, so the server counts two
    // requests: the first check and the stalled one.
    EXPECT_TRUE(manager.ForceCheckAsync().IsDone());
    LoadObjects("[]");
    server.Release();
    FinishTransfers();
    EXPECT_THAT(server.Requests("/config"), SizeIs(2));

    server.Serve("/config", {R"({"a": 3})"});
    RunSeconds(1);
    FinishTransfers();
    EXPECT_THAT(TakeRaised(), ElementsAre("a=1", "a=2", "a=3"));
    EXPECT_EQ(Stored("a"), "3");
}

TEST_F(ConfigurationTest, ADuplicateNeverSavesAndQuittingInMidCheckIsClean) {
    server.Serve("/config", {R"({"a": 1})"});
    StartRun(Manager());
    // The raw text is compared because a save encrypts with a new salt and vector: even saving
    // equal values would change it. That is also how the end of this test sees that quitting
    // saved, though the value is still "1".
    const std::string record = engine::Preferences().GetString("ConfigurationCache");
    Spawn<ConfigurationManager>();
    RunFrames(2);
    EXPECT_THAT(engine::FindAll<ConfigurationManager>(), SizeIs(1));
    EXPECT_EQ(engine::Preferences().GetString("ConfigurationCache"), record);

    server.Serve("/config", {.body = R"({"a": 2})", .delivery = test::Answer::Delivery::Stalled});
    First<ConfigurationManager>().ForceCheckAsync();
    RunUntil([&] { return server.Requests("/config").size() == 2; });
    Restart();
    EXPECT_NE(engine::Preferences().GetString("ConfigurationCache"), record);
    EXPECT_EQ(Stored("a"), "1");
}

TEST_F(ConfigurationTest, AValueTooLargeToCacheIsUsedInItsRunAndCostsNoChoice) {
    const std::string large(6'500'000, 'v');
    const test::Answer answer{fmt::format(R"({{"a": "{}", "b": "small"}})", large)};
    server.Serve("/config", answer);
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        StartRun(Manager());
        EXPECT_EQ(KeyAsset("a")->LastKnownValue().value_or("").size(), large.size());
        // Written in the first run alone, so the later runs show that the oversized value did not
        // cost the other preferences.
        if (run == 0) engine::Preferences().SetInt("Language", 1);
        EXPECT_EQ(engine::Preferences().GetInt("Language"), 1);
        Check(answer);
        // Two checks ran in this run, but the warning may come just once.
        EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr("'a'"), HasSubstr("this run only"))));
        TakeRaised();
    }
    EXPECT_EQ(Stored("a"), "none");
    EXPECT_EQ(Stored("b"), "small");
    for (const auto& entry : std::filesystem::directory_iterator(Home())) {
        EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("damaged")));
    }
}

TEST_F(ConfigurationTest, ARecordThatHoldsNoItemsCostsOneErrorAsOtherDamageDoes) {
    LocalSaveLoad::Save(ConfigurationCache::CacheKey, CacheEntry{"a", "A"});
    EXPECT_EQ(Stored("a"), "none");
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to load configuration cache: the record holds no items"));
    LocalSaveLoad::Save(ConfigurationCache::CacheKey, CacheWrapper{});
    EXPECT_EQ(Stored("a"), "none");
}

TEST_F(ConfigurationTest, TheExampleBringsItsOwnKeys) {
    server.Serve("/config", {R"({"a": "Hard", "b": 8})"});
    // The manager has no keys of its own, hence the warning; the values arrive because the example
    // hands over its two.
    StartRun(Manager("[]") + R"(, {"name": "Example", "components": [
        {"type": "ConfigurationExample", "difficultyKey": "keys#a", "maxPlayersKey": "keys#b"}]})");
    First<ConfigurationExample>().PrintCurrentValues();
    EXPECT_THAT(TakeWarnings(), ElementsAre("[ConfigurationManager] No configuration keys to fetch"));
    EXPECT_THAT(TakeInfos(), IsSupersetOf({"Game set to hard mode", "Max players set to: 8", "Difficulty: Hard"}));

    const std::pair<std::string, std::string> levels[] = {
        {"easy", "Game set to easy mode"}, {"NORMAL", "Game set to normal mode"}, {"hard", "Game set to hard mode"}};
    for (const auto& [value, line] : levels) {
        KeyAsset("a")->UpdateValue(value);
        EXPECT_THAT(TakeInfos(), ElementsAre("Difficulty changed to: " + value, line));
    }
    KeyAsset("a")->UpdateValue("expert");
    EXPECT_THAT(TakeInfos(), ElementsAre("Difficulty changed to: expert"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("Unknown difficulty level: expert"));

    // Spaces around the number and one sign are accepted. Two signs, a value above the 32-bit
    // limit of 2147483647 and a Persian digit give no number, so just the line with the raw text
    // appears.
    const std::pair<std::string, std::vector<std::string>> counts[] = {
        {" +12 ", {"Max players set to: 12"}},
        {"-3", {"Max players set to: -3"}},
        {"+-3", {}},
        {"12345678901", {}},
        {"۸", {}},
    };
    for (const auto& [value, lines] : counts) {
        KeyAsset("b")->UpdateValue(value);
        std::vector<std::string> expected = {"Max players changed to: " + value};
        expected.insert(expected.end(), lines.begin(), lines.end());
        EXPECT_EQ(TakeInfos(), expected) << value;
    }
}

}
}
