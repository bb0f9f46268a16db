#include <algorithm>
#include <csignal>
#include <fstream>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/drafts.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class DraftsTest : public testing::Test {
protected:
    fs::path Make(const std::string& name, const std::string& content = "draft") const {
        std::ofstream(folder.Path() / name) << content;
        return folder.Path() / name;
    }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path())) names.insert(entry.path().filename());
        return names;
    }

    TemporaryFolder folder;
    const fs::path file = folder.Path() / "preferences.json";
};

TEST_F(DraftsTest, OnlyTheGamesOwnDraftsThatNobodyHoldsAreCleared) {
    const std::string stale = DraftName("preferences.json.");
    const std::string held = DraftName("preferences.json.");
    constexpr std::size_t guid = std::string_view("preferences.json.").size();
    std::string upperCase = DraftName("preferences.json.");
    std::transform(upperCase.begin() + guid, upperCase.end() - 4, upperCase.begin() + guid, ::toupper);
    const std::string linked = DraftName("preferences.json.");
    const std::string folderName = DraftName("preferences.json.");
    const std::string pipe = DraftName("preferences.json.");
    std::string notVersion4 = DraftName("preferences.json.");
    notVersion4[guid + 14] = '1';

    const std::vector<std::string> kept{"preferences.json.new-backup",
                                        "preferences.json.new-a1B2c3",
                                        upperCase,
                                        notVersion4,
                                        DraftName(""),
                                        DraftName("other.json."),
                                        held};
    for (const std::string& name : kept) Make(name);
    Make(stale);
    // Another player's, on a home that two share: only root can give one away.
    const std::string othersName = DraftName("preferences.json.");
    const fs::path others = Make(othersName);
    const bool isOthers = ::chown(others.c_str(), 65534, 65534) == 0;
    if (!isOthers) fs::remove(others);
    const fs::path target = Make("elsewhere");
    fs::create_symlink(target, folder.Path() / linked);
    fs::create_directory(folder.Path() / folderName);
    ASSERT_EQ(mkfifo((folder.Path() / pipe).c_str(), 0600), 0);

    {
        const DraftLock lock(folder.Path() / held);
        ASSERT_TRUE(lock.IsHeld());
        EXPECT_EQ(RemoveStaleDrafts(folder.Path(), "preferences.json."), 1u);
        EXPECT_FALSE(fs::exists(folder.Path() / stale));
        for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder.Path() / name)) << name;
        EXPECT_TRUE(fs::is_symlink(folder.Path() / linked));
        EXPECT_TRUE(fs::is_directory(folder.Path() / folderName));
        EXPECT_TRUE(fs::is_fifo(folder.Path() / pipe));
        EXPECT_EQ(ReadFile(target), "draft");
        EXPECT_EQ(fs::exists(others), isOthers);
    }
    EXPECT_EQ(RemoveStaleDrafts(folder.Path(), "preferences.json."), 1u) << "Its writer is gone.";
    EXPECT_FALSE(fs::exists(folder.Path() / held));
    EXPECT_EQ(RemoveStaleDrafts(folder.Path() / "missing", ""), 0u);
}

TEST_F(DraftsTest, AWriterFindsOutThatItsDraftWasClearedBeforeItHeldIt) {
    const fs::path draft = Make(DraftName(""));
    RemoveStaleDrafts(folder.Path(), "");
    EXPECT_FALSE(DraftLock(draft).IsHeld());

    const fs::path again = Make(DraftName(""));
    const DraftLock lock(again);
    EXPECT_TRUE(lock.IsHeld());
    RemoveStaleDrafts(folder.Path(), "");
    EXPECT_TRUE(fs::exists(again));
}

TEST_F(DraftsTest, SavesDoNotFailWhileAnotherProcessClearsDraftsOverAndOver) {
    const pid_t clearer = fork();
    ASSERT_GE(clearer, 0);
    if (clearer == 0) {
        for (;;) RemoveDrafts(file);
    }
    int failures = 0;
    for (int round = 0; round < 3000; ++round) {
        try {
            ReplaceFile(file, std::to_string(round));
        } catch (const std::system_error&) {
            ++failures;
        }
    }
    ::kill(clearer, SIGKILL);
    waitpid(clearer, nullptr, 0);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(ReadFile(file), "2999");
    EXPECT_THAT(Names(), ElementsAre("preferences.json"));
}

TEST_F(DraftsTest, ADraftThatAKilledWriterHeldIsClearedOnceItIsGone) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        const fs::path draft = Make(DraftName(""));
        const DraftLock lock(draft);
        close(ready[1]);
        for (;;) pause();
    }
    close(ready[1]);
    char nothing = 0;
    ASSERT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    EXPECT_EQ(RemoveStaleDrafts(folder.Path(), ""), 0u);
    ::kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(RemoveStaleDrafts(folder.Path(), ""), 1u);
    EXPECT_THAT(Names(), testing::IsEmpty());
}

}
}
