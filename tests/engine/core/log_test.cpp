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
    LogWarning("Of the main thread.");
    EXPECT_THAT(TakeHeard(), ElementsAre("Warning: Of the main thread."));

    RunFrames();
    EXPECT_THAT(TakeHeard(),
                ElementsAre("Warning: The device went away.", "Detail: It said why.", "Log: It came back."));
    RunFrames();
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST(LogLine, WritesBrokenSequencesAsReplacementMarks) {
    testing::internal::CaptureStderr();
    Log(LogType::Warning, "The file says \"caf\xE9\" and \xE2\x82.", "\xFF");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: The file says \"caf\uFFFD\" and \uFFFD. (in \uFFFD)\n");
}

}
}
