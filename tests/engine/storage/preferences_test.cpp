#include <csignal>
#include <fstream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/storage.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class PreferencesTest : public test::WorldTest {
protected:
    std::filesystem::path File() const { return Home() / "preferences.json"; }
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

TEST_F(PreferencesTest, ADamagedFileIsSetAsideWithOneError) {
    for (const char* damaged :
         {"", R"({"Level": 2, "Na)", "[1]", R"({"Level": 2, "Name": {}})", R"({"Level": 1e30})"}) {
        std::ofstream(File()) << damaged;
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("set aside")));
        EXPECT_FALSE(Preferences().HasKey("Level"));
        EXPECT_EQ(ReadFile(File().string() + ".damaged"), damaged);
    }
}

TEST_F(PreferencesTest, AWriteThatRunsOutOfRoomLeavesTheOldFileWhole) {
    Preferences().SetInt("Level", 1);
    Preferences().Flush();
    const std::string before = ReadFile(File());

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{1000, usual.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    Preferences().SetString("Long", std::string(5000, 'x'));
    Preferences().Flush();
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be saved")));
    EXPECT_EQ(ReadFile(File()), before);
    EXPECT_FALSE(std::filesystem::exists(File().string() + ".new"));
    Restart();
    EXPECT_TRUE(Preferences().HasKey("Long"));
}

TEST_F(PreferencesTest, AHomeThatCannotBeMadeCostsLogLinesOnly) {
    std::ofstream(Home() / "file").flush();
    Use<Storage>().Open(Home() / "file" / "home");
    Preferences().SetInt("Level", 1);
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot be made"), HasSubstr("cannot be saved")));
}

TEST_F(PreferencesTest, KilledWhileSavingLeavesTheOldOrTheNewFile) {
    const auto save = [](int round) {
        Preferences().SetInt("Round", round);
        Preferences().SetString("Filler", std::string(20'000, static_cast<char>('a' + round % 26)));
        Preferences().Flush();
    };
    save(0);

    for (int kill = 0; kill < 200; ++kill) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(started[1]);
            for (int round = 1 + kill;; ++round) save(round);
        }
        close(started[1]);
        char nothing = 0;
        ASSERT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        usleep(Random().Index(4000));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        Restart();
        const int round = Preferences().GetInt("Round", -1);
        ASSERT_EQ(Preferences().GetString("Filler"), std::string(20'000, static_cast<char>('a' + round % 26)));
    }
}

}
}
