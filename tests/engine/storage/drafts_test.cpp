/*
 * Checks how drafts, the temporary files through which a file is replaced, are named, held under a
 * lock and cleared once their writer is gone. The cases work in a temporary folder and compare
 * what is left in it with what should be. RefusedCalls makes chosen system calls fail while it
 * lives, and so stands for kernels and file systems that lack them; forked children stand for
 * other processes. Those children loop for ever, so the parent has to kill and reap them.
 */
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
#include "tests/engine/storage/refused_calls.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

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

    // Declared before the path below, which is built from it: members are initialized in the order
    // of their declaration.
    TemporaryFolder folder;
    const fs::path file = folder.Path() / "preferences.json";
};

TEST_F(DraftsTest, OnlyTheGamesOwnDraftsThatNobodyHoldsAreCleared) {
    const std::string stale = DraftName("preferences.json.");
    const std::string held = DraftName("preferences.json.");
    // Upper-case hex digits, and a variant digit that has no case.
    const std::string upperCase = "preferences.json.0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D.tmp";
    ASSERT_TRUE(IsDraftName("preferences.json.0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d.tmp", "preferences.json."));
    const std::string linked = DraftName("preferences.json.");
    const std::string folderName = DraftName("preferences.json.");
    const std::string pipe = DraftName("preferences.json.");
    std::string notVersion4 = DraftName("preferences.json.");
    // Fourteen characters into the UUID, after eight digits, a hyphen, four digits and a hyphen,
    // stands the version digit, a 4 in the names of drafts. With a 1 there the name must no longer
    // count as one.
    notVersion4[std::string_view("preferences.json.").size() + 14] = '1';

    const std::vector<std::string> kept{
        "preferences.json.new-backup", "preferences.json.new-a1B2c3", upperCase, notVersion4, DraftName(""),
        DraftName("other.json.")};
    for (const std::string& name : kept) Make(name);
    Make(stale);
    // Another player's, on a home that two share: only root can give one away.
    const std::string othersName = DraftName("preferences.json.");
    const fs::path others = Make(othersName);
    const bool isOthers = ::chown(others.c_str(), 65534, 65534) == 0;
    // Without root the chown fails and the file would be an ordinary stale draft; left here, it
    // would make the clearing below count 2 instead of 1.
    if (!isOthers) fs::remove(others);
    const fs::path target = Make("elsewhere");
    fs::create_symlink(target, folder.Path() / linked);
    fs::create_directory(folder.Path() / folderName);
    ASSERT_EQ(mkfifo((folder.Path() / pipe).c_str(), 0600), 0);

    {
        DraftLock lock([&] { return folder.Path() / held; });
        ::close(lock.TakeWriter());  // The hold outlasts the writer's descriptor.
        // The held draft, the link, the folder and the pipe have names of the right form too, and
        // still the stale file alone may be counted.
        EXPECT_EQ(RemoveStaleDrafts(folder.Path(), "preferences.json."), 1u);
        EXPECT_FALSE(fs::exists(folder.Path() / stale));
        for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder.Path() / name)) << name;
        EXPECT_TRUE(fs::exists(folder.Path() / held));
        EXPECT_TRUE(fs::is_symlink(folder.Path() / linked));
        EXPECT_TRUE(fs::is_directory(folder.Path() / folderName));
        EXPECT_TRUE(fs::is_fifo(folder.Path() / pipe));
        EXPECT_EQ(ReadFile(target), "draft");
        EXPECT_EQ(fs::exists(others), isOthers);
    }
    // The lock's end frees the draft but leaves its file, so this second clearing finds exactly
    // that one.
    EXPECT_EQ(RemoveStaleDrafts(folder.Path(), "preferences.json."), 1u) << "Its writer is gone.";
    EXPECT_FALSE(fs::exists(folder.Path() / held));
    EXPECT_EQ(RemoveStaleDrafts(folder.Path() / "missing", ""), 0u);
}

TEST(DraftNames, AreAsFreshWhereTheKernelHasNoGetrandom) {
    const test::RefusedCalls refused({.getrandom = ENOSYS});
    std::set<std::string> names;
    for (int draft = 0; draft < 100; ++draft) names.insert(DraftName("preferences.json."));
    EXPECT_EQ(names.size(), 100u) << "Two writers would take the same name.";
    EXPECT_TRUE(
        std::ranges::all_of(names, [](const std::string& name) { return IsDraftName(name, "preferences.json."); }));
}

TEST_F(DraftsTest, AWriterGivesUpADraftThatAnotherHoldsAndNeverWaitsForIt) {
    std::vector<fs::path> names;
    const auto next = [&] { return names.emplace_back(folder.Path() / DraftName("")); };
    {
        // All tries but the last meet a held draft, so the lock asks for MostTries names and keeps
        // the last.
        const test::RefusedCalls refused({.heldDrafts = DraftLock::MostTries - 1});
        const DraftLock lock(next);
        ASSERT_EQ(names.size(), std::size_t{DraftLock::MostTries});
        EXPECT_THAT(Names(), ElementsAre(lock.Path().filename())) << "The drafts given up are removed.";
        EXPECT_EQ(RemoveStaleDrafts(folder.Path(), ""), 0u);
        // The lock does not remove its file, which would spoil the check for an empty folder at
        // the end.
        fs::remove(lock.Path());
    }
    names.clear();
    try {
        // One refusal more leaves no try, and the constructor throws instead of waiting.
        const test::RefusedCalls refused({.heldDrafts = DraftLock::MostTries});
        const DraftLock lock(next);
        ADD_FAILURE() << "A draft that another holds at every try is written.";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::resource_unavailable_try_again);
    }
    EXPECT_EQ(names.size(), std::size_t{DraftLock::MostTries});
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(DraftsTest, WhereTheFileSystemCannotLockDraftsAreWrittenUnheldAndLeftByAClearing) {
    // These errors mean that locks are not to be had, and saving goes on without them. ENOMEM
    // below is a failure of the lock itself and stops the save.
    for (const int failure : {ENOLCK, EOPNOTSUPP, ENOSYS}) {
        SCOPED_TRACE(failure);
        const test::RefusedCalls refused({.flock = failure});
        ReplaceFile(file, "saved");
        EXPECT_EQ(ReadFile(file), "saved");
        EXPECT_THAT(Names(), ElementsAre("preferences.json"));
        const fs::path left = Make(DraftName("preferences.json."));
        EXPECT_EQ(RemoveStaleDrafts(folder.Path(), "preferences.json."), 0u) << "Nothing tells it from a held one.";
        fs::remove(left);
    }
    const test::RefusedCalls refused({.flock = ENOMEM});
    EXPECT_THROW(ReplaceFile(file, "lost"), std::system_error);
    EXPECT_THAT(Names(), ElementsAre("preferences.json")) << "A draft whose lock fails is removed.";
    EXPECT_EQ(ReadFile(file), "saved");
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
        const DraftLock lock([&] { return folder.Path() / DraftName(""); });
        // The parent's read returns 0 once no write end is open, so closing this one tells it that
        // the lock is held.
        close(ready[1]);
        for (;;) pause();
    }
    // The parent's own copy must go first, or the read below would wait for ever.
    close(ready[1]);
    char nothing = 0;
    ASSERT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    EXPECT_EQ(RemoveStaleDrafts(folder.Path(), ""), 0u);
    ::kill(writer, SIGKILL);
    // Waiting makes sure that the kernel has closed the dead writer's descriptors and with them
    // dropped its lock.
    waitpid(writer, nullptr, 0);
    EXPECT_EQ(RemoveStaleDrafts(folder.Path(), ""), 1u);
    EXPECT_THAT(Names(), testing::IsEmpty());
}

}
}
