/*
 * Checks how log messages reach listeners and the error stream. Listeners hear the main thread at
 * once, but messages of other threads wait in order for the next frame, up to a limit. The stream
 * gets its lines without waiting.
 */
#include <thread>

#include "engine/core/log.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LogTest : public test::WorldTest {
protected:
    LogTest() { MessageLogged().Add({this, &LogTest::Record}); }
    // Removes the listener by an equal pair of object and method, so that no message reaches a
    // fixture that is gone.
    ~LogTest() override { MessageLogged().Remove({this, &LogTest::Record}); }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

private:
    void Record(const LogMessage& message) {
        heard.push_back(fmt::format("{}: {}", LogTypeName(message.type), message.text));
    }

    std::vector<std::string> heard;
};

TEST_F(LogTest, WhatOtherThreadsLogIsHeardAtTheNextFrameInOrderOnce) {
    std::thread([] {
        LogWarning("The device went away.");
        LogDetail("It said why.");
        LogInfo("It came back.");
    }).join();
    // Logged after the thread has ended, yet heard first.
    LogWarning("Of the main thread.");
    EXPECT_THAT(TakeHeard(), ElementsAre("Warning: Of the main thread."));

    RunFrames();
    EXPECT_THAT(TakeHeard(),
                ElementsAre("Warning: The device went away.", "Detail: It said why.", "Log: It came back."));
    RunFrames();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(LogTest, OfOtherThreadsMessagesAThousandWaitAndTheRestAreCounted) {
    testing::internal::CaptureStderr();
    std::thread([] {
        for (int i = 0; i < 1500; ++i) LogInfo("Line {}.", i);
        LogWarning("The gravest.");
        LogDetail("The last.");
    }).join();
    const std::string written = testing::internal::GetCapturedStderr();
    // Read before a frame runs, so the thread's lines past the limit are written too. The last
    // message is a detail, which does not appear here.
    EXPECT_THAT(written, testing::EndsWith("Log: Line 1499.\nWarning: The gravest.\n"));

    RunFrames();
    const std::vector<std::string> heard = TakeHeard();
    // 1502 messages were logged: the first 1000 are kept, and one more line counts the other 502.
    // Even the warning among them is only counted.
    ASSERT_EQ(heard.size(), 1001u);
    EXPECT_EQ(heard[999], "Log: Line 999.");
    EXPECT_EQ(heard.back(), "Warning: 502 more messages of other threads were not kept");
    RunFrames();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST(LogLine, WritesBrokenSequencesAsReplacementMarks) {
    testing::internal::CaptureStderr();
    // A lone byte and a sequence of three cut off after two bytes give one mark each; the place in
    // brackets is treated the same way.
    Log(LogType::Warning, "The file says \"caf\xE9\" and \xE2\x82.", "\xFF");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: The file says \"caf\uFFFD\" and \uFFFD. (in \uFFFD)\n");
}

}
}
