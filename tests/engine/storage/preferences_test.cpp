/*
 * Checks that preferences survive quitting, kills, damaged files and unhelpful file systems, and
 * that trouble is told in a few log lines. A typical case writes the file by hand or through the
 * store, calls Restart, which quits with a save and reads the file anew, and compares values, log
 * lines and the names left in the home. TakeErrors and TakeWarnings empty what they return, so a
 * check sees the lines since the last one. Changes must be saved before a file is written by hand,
 * or the next quit would write over it.
 */
#include <csignal>
#include <fstream>
#include <functional>
#include <set>

#include <pwd.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/drafts.h"
#include "engine/storage/storage.h"
#include "tests/engine/storage/refused_calls.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;

class PreferencesTest : public test::WorldTest {
protected:
    std::filesystem::path File() const { return Home() / "preferences.json"; }

    std::set<std::string> HomeNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Home())) names.insert(entry.path().filename());
        return names;
    }

    /// As the file holds it now.
    int Stored(std::string_view key) const {
        // A second store opened on the same file shows what is on disk, not what the running game
        // holds in memory; -1 stands for a missing file or entry.
        PreferenceStore file;
        file.Open(File().string());
        return file.GetInt(key, -1);
    }
};

TEST_F(PreferencesTest, AreSavedAtQuitOutsideTheDataFolder) {
    Preferences().SetInt("Level", -2);
    Preferences().SetString("Name", "تولمارک\n");
    Preferences().SetInt("Gone", 1);
    Preferences().DeleteKey("Gone");
    Restart();
    EXPECT_EQ(Preferences().GetInt("Level"), -2);
    EXPECT_EQ(Preferences().GetString("Name"), "تولمارک\n");
    EXPECT_EQ(Preferences().GetInt("Name", 7), 7);
    EXPECT_FALSE(Preferences().HasKey("Gone"));
    EXPECT_TRUE(std::filesystem::is_empty(PersistentDataFolder()));
}

TEST_F(PreferencesTest, AStoredChoiceThatIsNoneGivesWayToTheDefaultWithOneWarning) {
    // Three choices make 0 to 2 valid, so 3 is the first one out of range. The last case is a
    // string, which does not count as a number even with a digit in it.
    const std::vector<std::pair<std::string, std::optional<int>>> cases{
        {"0", 0}, {"2", 2}, {"3", std::nullopt}, {"-1", std::nullopt}, {"2147483647", std::nullopt}, {R"("1")", {}}};
    for (const auto& [stored, choice] : cases) {
        SCOPED_TRACE(stored);
        std::ofstream(File()) << R"({"Mode": )" << stored << "}";
        Restart();
        EXPECT_EQ(Preferences().GetChoice("Mode", 3), choice);
        EXPECT_EQ(Preferences().GetChoice("Mode", 3), choice);
        if (choice) {
            EXPECT_THAT(TakeWarnings(), IsEmpty());
        } else {
            EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr("Mode"), HasSubstr(stored + ","))));
        }
        Restart();
        EXPECT_EQ(Preferences().HasKey("Mode"), choice.has_value()) << "What the game cannot use leaves the file.";
    }

    const auto isKnown = [](const std::string& name) { return name == "Sedan"; };
    EXPECT_EQ(Preferences().GetChoice("Car", isKnown), std::nullopt);
    Preferences().SetString("Car", "Sedan");
    EXPECT_EQ(Preferences().GetChoice("Car", isKnown), "Sedan");
    Preferences().SetString("Car", "Submarine");
    EXPECT_EQ(Preferences().GetChoice("Car", isKnown), std::nullopt);
    EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr("Car"), HasSubstr(R"("Submarine")"))));
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideUnderANameOfItsOwnWithOneError) {
    const std::vector<std::string> damaged{"", R"({"Level": 2, "Na)", "[1]", "2", R"("Level")"};
    for (const std::string& text : damaged) {
        std::ofstream(File()) << text;
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
        EXPECT_FALSE(Preferences().HasKey("Level"));
    }
    EXPECT_EQ(ReadFile(File().string() + ".damaged"), damaged[0]);
    // The first damaged file took the plain name, and numbers start at 2: damaged[1] lies in
    // .damaged-2 and damaged[4] in .damaged-5.
    for (std::size_t i = 1; i < damaged.size(); ++i) {
        EXPECT_EQ(ReadFile(File().string() + ".damaged-" + std::to_string(i + 1)), damaged[i]);
    }
}

TEST_F(PreferencesTest, AnEntryThatTheStoreCannotHoldCostsOnlyItselfWithOneWarning) {
    const auto letters = [](int count) {
        std::string text;
        for (int letter = 0; letter < count; ++letter) text += "ب";
        return text;
    };
    // As stored, and as the warning shows it. The letters of two bytes are cut where one begins.
    const std::vector<std::pair<std::string, std::string>> odd{
        {"2.5", "2.5"},
        {"true", "true"},
        {"null", "null"},
        {"[1]", "[1]"},
        {"{}", "{}"},
        {"3000000000", "3000000000"},
        {"1e2", "100.0"},
        {"-2147483649", "-2147483649"},
        {"[\"" + std::string(300, 'x') + "\"]", "[\"" + std::string(198, 'x') + "…"},
        {"[\"x" + letters(150) + "\"]", "[\"x" + letters(98) + "…"}};
    // A quote takes at most 200 bytes of the entry and does not end inside a letter. In the ninth
    // case the bracket and the quotation mark leave 198 bytes for x. In the tenth, three bytes
    // come first, and 98 letters of two bytes make 199; a 99th would end at 201.
    for (const auto& [stored, shown] : odd) {
        SCOPED_TRACE(stored);
        std::ofstream(File()) << R"({"Language": 1, "QualityLevel": )" << stored << R"(, "Name": "x"})";
        Restart();
        EXPECT_EQ(Preferences().GetInt("Language"), 1);
        EXPECT_EQ(Preferences().GetString("Name"), "x");
        EXPECT_FALSE(Preferences().HasKey("QualityLevel"));
        EXPECT_THAT(TakeWarnings(), ElementsAre(AllOf(HasSubstr("QualityLevel"), HasSubstr(" " + shown + ","))));
        Restart();
        EXPECT_THAT(TakeWarnings(), IsEmpty()) << "The file holds what the store does.";
        EXPECT_EQ(Preferences().GetInt("Language"), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".damaged"));
}

TEST_F(PreferencesTest, AnEntryNestedDeeperThanAStackReachesCostsOnlyItself) {
    // Code that calls itself once for each level could run out of stack at such depths and end the
    // whole test run, both when it reads the entry and when it drops it.
    for (const int depth : {70'000, 1'000'000}) {
        for (const auto& [opening, closing] : {std::pair{"[", "]"}, std::pair{R"({"a":)", "}"}}) {
            SCOPED_TRACE(fmt::format("{} levels of {}", depth, opening));
            std::string deep;
            for (int level = 0; level < depth; ++level) deep += opening;
            deep += "1";
            for (int level = 0; level < depth; ++level) deep += closing;
            std::ofstream(File()) << R"({"Language": 1, "Deep": )" << deep << R"(, "Name": "x"})";
            Restart();
            EXPECT_EQ(Preferences().GetInt("Language"), 1);
            EXPECT_EQ(Preferences().GetString("Name"), "x");
            EXPECT_FALSE(Preferences().HasKey("Deep"));
            const std::vector<std::string> warnings = TakeWarnings();
            // The warning has to show how the entry begins and yet stay short, though the largest
            // entry here is about 6 MB: a million levels with five bytes to open and one to close.
            ASSERT_THAT(warnings, ElementsAre(AllOf(HasSubstr("Deep"), HasSubstr(deep.substr(0, 150)))));
            EXPECT_LT(warnings[0].size(), 400u);
            Restart();
            EXPECT_THAT(TakeWarnings(), IsEmpty()) << "The file holds what the store does.";
        }
    }
}

TEST_F(PreferencesTest, AFileIsQuotedInShortPartsAndItsManyOddEntriesAreCounted) {
    // Each letter takes two bytes, so that a cut in the middle of one would show.
    std::string longKey;
    for (int letter = 0; letter < (2 << 20); ++letter) longKey += "ب";
    std::ofstream(File()) << R"({")" << longKey << R"(": null, "Language": 1})";
    Restart();
    EXPECT_EQ(Preferences().GetInt("Language"), 1);
    std::vector<std::string> warnings = TakeWarnings();
    ASSERT_THAT(warnings, ElementsAre(AllOf(HasSubstr(longKey.substr(0, 100) + "…"), HasSubstr(" null,"))));
    EXPECT_LT(warnings[0].size(), 400u);
    // Reading dropped the null entry, which is a change still to be saved. Without this flush the
    // quit in the next Restart could write over the file made by hand below.
    Preferences().Flush();

    // This file ends inside its second key, so it is damaged as a whole and not in one entry.
    std::ofstream(File()) << R"({"Language": 1, "Na)" << longKey;
    Restart();
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_THAT(errors, ElementsAre(AllOf(HasSubstr("set aside"), HasSubstr("…"))));
    EXPECT_LT(errors[0].size(), 600u);

    std::string odd = R"({"Language": 2)";
    for (int entry = 0; entry < 200'000; ++entry) odd += fmt::format(R"(, "Odd{}": true)", entry);
    std::ofstream(File()) << odd << "}";
    Restart();
    EXPECT_EQ(Preferences().GetInt("Language"), 2);
    warnings = TakeWarnings();
    // Five entries are quoted and a sixth line counts the rest: 200,000 - 5 = 199,995.
    ASSERT_EQ(warnings.size(), 6u);
    EXPECT_THAT(warnings[0], HasSubstr("Odd0 holds true,"));
    EXPECT_THAT(std::vector(warnings.begin(), warnings.begin() + 5), Each(HasSubstr(" holds true,")));
    EXPECT_THAT(warnings[5], HasSubstr("199995 more"));
    Restart();
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    EXPECT_EQ(Preferences().GetInt("Language"), 2);
}

TEST_F(PreferencesTest, AChangeThatWouldMakeTheFileTooLargeToReadIsRefusedAndOthersAreSaved) {
    Preferences().SetInt("Level", 1);
    Preferences().SetString("Cache", "");
    Preferences().Flush();
    // With Cache empty the file already holds all but the value, and each x adds one byte, so this
    // many fill it to exactly MaxFileSize.
    const std::string fitting(PreferenceStore::MaxFileSize - std::filesystem::file_size(File()), 'x');
    Preferences().SetString("Cache", fitting);
    Preferences().Flush();
    EXPECT_EQ(std::filesystem::file_size(File()), PreferenceStore::MaxFileSize);

    Restart();
    EXPECT_EQ(Preferences().GetString("Cache"), fitting);
    // One byte more than fits: the change is refused at once, and the former value stays.
    Preferences().SetString("Cache", fitting + 'x');
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Cache"), HasSubstr("not stored"))));
    Preferences().SetInt("Language", 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Language"))) << "No room is left for it.";
    Preferences().SetInt("Level", 2);
    Restart();
    EXPECT_EQ(Preferences().GetString("Cache"), fitting);
    EXPECT_FALSE(Preferences().HasKey("Language"));
    EXPECT_EQ(Preferences().GetInt("Level"), 2) << "It takes no more room than before.";
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".damaged"));

    // What an entry took is free again once it goes.
    Preferences().DeleteKey("Cache");
    // Other has as many letters as Cache, so the same value fills the file to the same byte.
    Preferences().SetString("Other", fitting);
    EXPECT_THAT(TakeErrors(), IsEmpty());
    Restart();
    EXPECT_EQ(Preferences().GetString("Other"), fitting);
    EXPECT_FALSE(Preferences().HasKey("Cache"));

    // Written by another hand without spaces, and too large once written out with them.
    std::string compact = R"({"Level":1,"a":1,"b":1,"c":1,"d":1,"Filler":")";
    // The two bytes taken off are for the closing quotation mark and brace, so the file has
    // exactly the largest size that is still read.
    compact += std::string(PreferenceStore::MaxFileSize - compact.size() - 2, 'x') + R"("})";
    ReplaceFile(File(), compact);
    Restart();
    // The value keeps its length, but the store writes spaces that this file lacks, and these push
    // the new text past the limit. The save must fail and leave the old file, since a larger one
    // could not be read at the next start.
    Preferences().SetInt("Level", 2);
    Preferences().Flush();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("cannot be saved"), HasSubstr("read back"))));
    EXPECT_EQ(ReadFile(File()), compact);
}

TEST_F(PreferencesTest, WhatIsNoRegularFileOrTooLargeIsSetAsideUnread) {
    namespace fs = std::filesystem;
    const std::string readable = R"({"Level": 2})";
    // Fills the file to exactly MaxFileSize; the last maker's extra space takes it one byte over.
    const std::string padding(PreferenceStore::MaxFileSize - readable.size(), ' ');
    const std::vector<std::pair<std::string, std::function<void()>>> makers{
        {"a pipe", [&] { ASSERT_EQ(mkfifo(File().c_str(), 0600), 0); }},
        {"an endless device", [&] { fs::create_symlink("/dev/zero", File()); }},
        {"a device node", [&] { ASSERT_EQ(mknod(File().c_str(), S_IFCHR | 0600, makedev(1, 5)), 0); }},
        {"a folder", [&] { fs::create_directories(File() / "inside"); }},
        {"a byte too many", [&] { std::ofstream(File()) << readable << padding << ' '; }},
    };
    for (const auto& [what, make] : makers) {
        SCOPED_TRACE(what);
        make();
        // The link itself is looked at, not what it points to, so that the comparison below shows
        // that the link was moved and not followed.
        const auto type = fs::symlink_status(File()).type();
        // Set up once the file is made, so that the test's own open does not count. Not following
        // links keeps the watch on the link itself, and not blocking makes a read without events
        // fail with EAGAIN.
        const int opens = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ASSERT_GE(inotify_add_watch(opens, File().c_str(), IN_OPEN | IN_DONT_FOLLOW), 0);
        Restart();
        if (type != fs::file_type::regular) {
            char event[sizeof(inotify_event) + NAME_MAX + 1];
            EXPECT_EQ(read(opens, event, sizeof event) < 0 ? errno : 0, EAGAIN) << "What is no regular file is opened.";
        }
        close(opens);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
        EXPECT_FALSE(Preferences().HasKey("Level"));
        EXPECT_EQ(fs::symlink_status(File().string() + ".damaged").type(), type);

        Preferences().SetInt("Level", 3);
        Restart();
        EXPECT_EQ(Preferences().GetInt("Level"), 3);
        // Frees the name .damaged, which the next case expects to get.
        fs::remove_all(File().string() + ".damaged");
        fs::remove(File());
    }

    std::ofstream(File()) << readable << padding;
    Restart();
    EXPECT_EQ(Preferences().GetInt("Level"), 2) << "A file of the largest size is read.";
}

TEST_F(PreferencesTest, WhatIsSetAsideInALongHomeIsToldWithItsCause) {
    namespace fs = std::filesystem;
    // The cause follows the file's name, which a home of long folder names makes longer than a quote may be.
    const fs::path home = Home() / std::string(200, 'h') / std::string(200, 'o');
    const fs::path file = home / "preferences.json";
    const std::vector<std::pair<std::function<void()>, std::string>> causes{
        {[&] { fs::create_directories(file); }, "not a regular file"},
        {[&] { std::ofstream(file) << std::string(PreferenceStore::MaxFileSize + 1, ' '); },
         fmt::format("larger than {} bytes", PreferenceStore::MaxFileSize)},
    };
    for (const auto& [make, cause] : causes) {
        SCOPED_TRACE(cause);
        fs::remove_all(home);
        fs::create_directories(home);
        make();
        Use<Storage>().Open(home);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("set aside"), HasSubstr(file.string() + ": " + cause))));
    }
}

TEST_F(PreferencesTest, WhereNoRenameNeverReplacesTheDamageIsSetAsideAllTheSameOrNeverWrittenOver) {
    const std::string damaged = R"({"Language": 1, "Quali)";
    const struct {
        std::string what;
        test::RefusedCalls::Refusals refusals;
        bool isSetAside;
    } mounts[]{
        {"a second name stands in", {.renameNoReplace = EINVAL}, true},
        {"an old kernel", {.renameNoReplace = ENOSYS}, true},
        {"nor a second name", {.renameNoReplace = EINVAL, .link = EPERM}, false},
    };
    // Where a rename that refuses to replace a file is not to be had, a second name made by link
    // does its work. Where both are refused, the damaged file stays in place and the store may not
    // save over it.
    for (const auto& [what, refusals, isSetAside] : mounts) {
        SCOPED_TRACE(what);
        std::filesystem::remove(File().string() + ".damaged");
        std::ofstream(File()) << damaged;
        const test::RefusedCalls refused(refusals);
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(isSetAside ? "set aside as" : "nor set aside")));
        Preferences().SetInt("Language", 2);
        // Three occasions to save follow, the timer, the loss of focus and the quit, and none may
        // write over a file that could not be set aside.
        RunSeconds(3);
        world->focusLost.Raise();
        Restart();
        EXPECT_EQ(ReadFile(isSetAside ? File().string() + ".damaged" : File().string()), damaged);
        // A file left damaged gives no entries, so Language reads as the default 0.
        EXPECT_EQ(Preferences().GetInt("Language"), isSetAside ? 2 : 0);
        EXPECT_THAT(TakeErrors(), Each(HasSubstr("nor set aside")));
    }
}

TEST_F(PreferencesTest, ASetAsideThatFailsOtherwiseCostsOneErrorAndSavesNothingOverTheFile) {
    // Its name with ".damaged" is longer than a name may be.
    const std::string path = (Home() / (std::string(250, 'p') + ".json")).string();
    std::ofstream(path) << "{";
    PreferenceStore store;
    store.Open(path);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("nor set aside"), HasSubstr("File name too long"))));
    store.SetInt("Language", 1);
    store.Flush();
    EXPECT_EQ(ReadFile(path), "{");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PreferencesTest, TheHomeIsTheSameFromEveryFolderAndNoneIsMadeInThem) {
    namespace fs = std::filesystem;
    const fs::path account = fs::path(getpwuid(getuid())->pw_dir) / ".local/share/tolmark-sandbox";
    const fs::path started = fs::current_path();
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    const auto setOrUnset = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    // XDG_DATA_HOME, HOME, and the home that they give.
    const std::vector<std::tuple<std::optional<std::string>, std::optional<std::string>, fs::path>> cases{
        {"/data", "/home/player", "/data/tolmark-sandbox"},
        {"data", "/home/player", "/home/player/.local/share/tolmark-sandbox"},
        {std::nullopt, std::nullopt, account},
        {"", "", account},
        {std::nullopt, "player", account},
    };
    // A relative or empty variable counts as unset: with data in XDG_DATA_HOME the home follows
    // HOME, and with player in HOME it follows the account.
    for (const auto& [data, user, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", data.value_or("unset"), user.value_or("unset")));
        setOrUnset("XDG_DATA_HOME", data);
        setOrUnset("HOME", user);
        for (const std::string folder : {"a", "b/c"}) {
            fs::create_directories(Home() / folder);
            fs::current_path(Home() / folder);
            EXPECT_EQ(Storage::UserHome(), expected);
        }
        fs::current_path(started);
    }

    // The last case has left XDG_DATA_HOME unset and HOME relative, so with the account unknown
    // too nothing gives a home.
    const test::RefusedCalls refused({.isAccountUnknown = true});
    world.emplace(1);  // Never opened on a home, whose data folder would stay.
    // A relative or empty home would leave its files in the current folder, where the check below
    // would find them.
    fs::current_path(Home() / "a");
    Use<Storage>().Open(Storage::UserHome());
    fs::current_path(started);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nothing is saved")));
    Preferences().SetInt("Language", 1);
    RunSeconds(2);
    EXPECT_TRUE(fs::is_empty(Home() / "a"));
    EXPECT_TRUE(PersistentDataFolder().is_absolute());
    EXPECT_TRUE(fs::is_empty(PersistentDataFolder()));
    // The variables belong to the whole process and would reach the tests that follow.
    setOrUnset("HOME", home);
    unsetenv("XDG_DATA_HOME");
}

TEST_F(PreferencesTest, AFolderWhereTheDraftUsedToBeDoesNotStopSaving) {
    // A folder with something in it can be neither replaced by a rename nor removed like a file.
    std::filesystem::create_directories(File().string() + ".new/inside");
    Preferences().SetInt("Level", 2);
    Preferences().Flush();
    Restart();
    EXPECT_EQ(Preferences().GetInt("Level"), 2);
}

TEST_F(PreferencesTest, AWriteOverTheFileSizeLimitFailsAndLeavesTheOldFileWhole) {
    Preferences().SetInt("Level", 1);
    Preferences().Flush();
    const std::string before = ReadFile(File());

    // As under `ulimit -f`, which would end the game with its signal.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit goes down; with the hard one kept, the usual limit can be set again
    // without privileges.
    const rlimit tight{1000, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    Preferences().SetString("Long", std::string(5000, 'x'));
    RunSeconds(4);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("cannot be saved"), HasSubstr("File too large"))));
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_THAT(HomeNames(), ElementsAre("data", "preferences.json"));
    RunSeconds(5);
    EXPECT_THAT(ReadFile(File()), HasSubstr("Long")) << "A later try saves it.";
}

TEST_F(PreferencesTest, AreSavedWhereTheKernelHasNoGetrandomOrTheFileSystemCannotLock) {
    const struct {
        std::string what;
        test::RefusedCalls::Refusals refusals;
    } machines[]{
        {"an old kernel", {.getrandom = ENOSYS}},
        {"NFS without its lock service", {.flock = ENOLCK}},
        {"a file system without locks", {.flock = EOPNOTSUPP}},
        {"no flock at all", {.flock = ENOSYS}},
        {"another process that holds the first drafts", {.heldDrafts = DraftLock::MostTries - 1}},
    };
    for (const auto& [what, refusals] : machines) {
        SCOPED_TRACE(what);
        const test::RefusedCalls refused(refusals);
        Preferences().SetString("Machine", what);
        RunSeconds(2);
        EXPECT_THAT(ReadFile(File()), HasSubstr(what));
        EXPECT_THAT(HomeNames(), ElementsAre("data", "preferences.json"));
    }

    // ENOSYS says that the call is missing, and the store does without it. EPERM is a refusal, and
    // the save fails with it.
    const test::RefusedCalls refused({.getrandom = EPERM});
    Preferences().SetString("Machine", "a filter that refuses getrandom");
    RunSeconds(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("cannot be saved"), HasSubstr("not permitted"))))
        << "Only a missing call is stood in for.";
}

TEST_F(PreferencesTest, ASaveWhoseDraftsAnotherProcessHoldsFailsOnceAndIsTriedAgain) {
    Preferences().SetInt("Level", 1);
    Preferences().Flush();
    {
        // Far more refusals than one save makes tries, so the save fails. They end with the block,
        // and the next try succeeds.
        const test::RefusedCalls refused({.heldDrafts = 1000});
        Preferences().SetInt("Level", 2);
        RunSeconds(2);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("cannot be saved"), HasSubstr(File().string() + ":"))));
        EXPECT_EQ(Stored("Level"), 1);
        EXPECT_THAT(HomeNames(), ElementsAre("data", "preferences.json")) << "Each draft given up is removed.";
    }
    RunSeconds(3);
    EXPECT_EQ(Stored("Level"), 2);
}

TEST_F(PreferencesTest, ASaveThatKeepsFailingIsLoggedOnceForEachCauseAndKeepsBeingTried) {
    namespace fs = std::filesystem;
    const fs::path home = Home() / "file" / "home";
    // A plain file where the path needs a folder keeps the home from being made, and the saves
    // fail with it.
    std::ofstream(Home() / "file").flush();
    Use<Storage>().Open(home);
    TakeErrors();
    Preferences().SetInt("Level", 1);
    RunSeconds(60);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("cannot be saved"), HasSubstr("Not a directory"))));

    fs::remove(Home() / "file");
    // A draft cannot be renamed onto a folder, so the cause changes, and the new one is logged
    // although saving failed before.
    fs::create_directories(home / "preferences.json");
    RunSeconds(60);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("cannot be saved"), HasSubstr("Is a directory"))));

    // Tries are two minutes in, the last of them a minute after the one before: 63 s, 123 s, then 183 s.
    RunSeconds(8);
    // 128 s have passed, so the try at 123 s has failed. The 50 s below end at 178 s, before the
    // next try, and 10 s more reach 188 s, past the one at 183 s. The first of the three times
    // fits waits that double from one second: 1 + 2 + 4 + 8 + 16 + 32 = 63.
    fs::remove(home / "preferences.json");
    RunSeconds(50);
    EXPECT_FALSE(fs::exists(home / "preferences.json")) << "The wait between tries grows.";
    RunSeconds(10);
    EXPECT_THAT(ReadFile(home / "preferences.json"), HasSubstr(R"("Level": 1)")) << "It grows to a minute at most.";

    // The success has ended the run of failures, so the same cause as before is logged once more.
    fs::remove(home / "preferences.json");
    fs::create_directories(home / "preferences.json");
    Preferences().SetInt("Level", 2);
    RunSeconds(60);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Is a directory"))) << "A save has succeeded since.";
}

TEST_F(PreferencesTest, AHomeThatCannotBeMadeCostsLogLinesOnly) {
    std::ofstream(Home() / "file").flush();
    Use<Storage>().Open(Home() / "file" / "home");
    Preferences().SetInt("Level", 1);
    // The opening could not make the home and the quit cannot save into it, which gives the two
    // errors in this order.
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be made"), HasSubstr("cannot be saved")));
}

TEST_F(PreferencesTest, ChangesAreWrittenTogetherASecondAfterTheFirstAlsoWithTimeStopped) {
    // With the scale at 0 game time stands still, so the delay before a save has to run on
    // unscaled time.
    Time().SetScale(0);
    std::set<int> writes;
    int firstWrite = -1;
    for (int frame = 0; frame < 210; ++frame) {  // A change in every frame, as a dragged slider makes.
        // A delay that began anew with each change would put off the write for as long as the
        // slider moves; the count of writes rules that out.
        Preferences().SetInt("Frame", frame);
        RunFrames();
        writes.insert(Stored("Frame"));
        if (firstWrite < 0 && writes.size() > 1) firstWrite = frame;
    }
    EXPECT_THAT(firstWrite, AllOf(Ge(54), Le(66))) << "frames of 1/60 s after the first change";
    // 210 frames are 3.5 s, with writes near 1, 2 and 3 s; together with the -1 read before the
    // first write that makes four values.
    EXPECT_EQ(writes.size(), 1 + 3) << "no file, then a write in each second";

    RunSeconds(1.5);
    EXPECT_EQ(Stored("Frame"), 209);
    const auto lastWrite = std::filesystem::last_write_time(File());
    // Setting the value that is already stored counts as no change, so nothing may touch the file.
    Preferences().SetInt("Frame", 209);
    RunSeconds(3);
    EXPECT_EQ(std::filesystem::last_write_time(File()), lastWrite) << "Nothing has changed since.";
}

TEST_F(PreferencesTest, LosingTheFocusWritesAtOnce) {
    Preferences().SetInt("Level", 3);
    // One frame is far less than the second that a save waits, so the write must come from the
    // lost focus.
    RunFrames();
    world->focusLost.Raise();
    EXPECT_EQ(Stored("Level"), 3);
}

TEST_F(PreferencesTest, KilledWhileSavingLeavesTheOldOrTheNewFile) {
    const auto change = [](int round) {
        // The filler's letter follows from the round, so a file mixed from two writes would show:
        // round 1003 goes with 1003 % 26 = 15, the letter p.
        Preferences().SetInt("Round", round);
        Preferences().SetString("Filler", std::string(20'000, static_cast<char>('a' + round % 26)));
    };
    // On request, and by the store itself a second after a change.
    const std::array<std::function<void(int)>, 2> saves{
        [&](int round) {
            change(round);
            Preferences().Flush();
        },
        [&](int round) {
            change(round);
            RunSeconds(1.1);
        },
    };
    // Leaves the parent with nothing unsaved, so that its own quit in the Restart below does not
    // write over the child's file.
    saves[0](0);

    for (int kill = 0; kill < 2 * 200; ++kill) {
        // Kills 0 to 199 strike while Flush is used, and 200 to 399 while the store saves by
        // itself.
        const auto& save = saves.at(kill / 200);
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Killed in a later write: the first one is known to be whole.
            const int first = 1000 * (kill + 1);
            save(first);
            close(saved[1]);
            for (int round = first + 1;; ++round) save(round);
        }
        close(saved[1]);
        char nothing = 0;
        ASSERT_EQ(read(saved[0], &nothing, 1), 0);
        close(saved[0]);
        // A random wait of less than 4 ms lets the kill fall at varying points of a save.
        usleep(Random().Index(4000));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Restart();
        const int round = Preferences().GetInt("Round", -1);
        // Each child's rounds begin at its own thousand: kill 3 gives 4000 and up, and 4007 / 1000
        // = 4. A smaller quotient would mean that the first save, finished before the kill, was
        // lost.
        ASSERT_EQ(round / 1000, kill + 1);
        ASSERT_EQ(Preferences().GetString("Filler"), std::string(20'000, static_cast<char>('a' + round % 26)));
    }
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(Home())) left.insert(entry.path().filename());
    EXPECT_THAT(left, ElementsAre("data", "preferences.json")) << "Drafts of writes cut short are cleared away.";
}

}
}
