/*
 * Covers joining tasks, the loader component that runs task assets, and the invoker that keeps
 * undo and redo stacks. Task sources let a test choose when and in which order tasks end, so it
 * can tell input order from completion order. Commands are coroutines that need a frame to finish,
 * so the stacks can be observed while one is still under way.
 */
#include "foundation/commands/coroutine_command_invoker.h"
#include "foundation/tasks/awaitable_task.h"
#include "foundation/tasks/utility_extensions.h"
#include "tests/foundation/foundation_test.h"

namespace {

using namespace Tolmark::Core;
using engine::TaskSource;
using testing::ElementsAre;
using testing::HasSubstr;

using TasksTest = test::FoundationTest;

TEST_F(TasksTest, WhenAllKeepsInputOrderForResultsAndForTheFailure) {
    const auto all = [](const std::vector<TaskSource<int>>& sources) {
        return UtilityExtensions::WhenAllAsync<int>(sources | std::views::transform(&TaskSource<int>::GetTask));
    };
    const std::vector<TaskSource<int>> good(2);
    const auto results = all(good);
    // The tasks end in reverse, so results gathered by completion would read 2, 1.
    good[1].Succeed(2);
    good[0].Succeed(1);
    EXPECT_THAT(results.Result(), ElementsAre(1, 2));

    const std::vector<TaskSource<int>> bad(4);
    const auto failing = all(bad);
    // The two failures have different types to show which one is reported: index 1 beats index 2,
    // although it failed later. Neither ends the wait while index 3 is pending.
    bad[2].Fail(std::runtime_error("Earlier in time"));
    bad[1].Fail(engine::ArgumentError("Earlier in order"));
    bad[0].Succeed(0);
    EXPECT_FALSE(failing.IsDone());
    bad[3].Succeed(0);
    EXPECT_THROW(failing.Result(), engine::ArgumentError);

    EXPECT_THROW(UtilityExtensions::WhenAllAsync<int>(std::nullopt).Result(), engine::ArgumentNullError);
}

TEST_F(TasksTest, TheLoaderRunsItsTasksInTurnAndStopsAtAFailure) {
    WriteData("tasks.json", R"({"slow": {"type": "AwaitableTask"}, "empty": {"type": "AwaitableTask"}})");
    const TaskSource<> slow;
    // Both loaders get their task from this one source, so a single Succeed releases them
    // together.
    engine::Assets().Load<Data::Global::AwaitableTask>("tasks#slow")->AssignTaskMethod([&] { return slow.GetTask(); });
    // The null entry is skipped. In "..SetActive" the first dot is the loader's own object and the
    // second separates the member. Each object switches itself off when its loading finishes, so
    // Bad staying active means that its event was not raised.
    LoadObjects(R"([
        {"name": "Good", "components": [{"type": "AwaitableTaskLoader", "tasks": [null, "tasks#slow"],
                                         "onFinishedLoading": [["..SetActive", false]]}]},
        {"name": "Bad", "components": [{"type": "AwaitableTaskLoader", "tasks": ["tasks#slow", "tasks#empty"],
                                        "onFinishedLoading": [["..SetActive", false]]}]}])");
    EXPECT_TRUE(Find("Good").IsActive());
    slow.Succeed();
    // No frame runs in between: the loader continues inside the call to Succeed.
    EXPECT_FALSE(Find("Good").IsActive());
    EXPECT_TRUE(Find("Bad").IsActive());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no method assigned")));
}

struct Counter : ICoroutineCommand {
    engine::Routine ExecuteCoroutine() override { return Add(1); }
    engine::Routine UndoCoroutine() override { return Add(-1); }
    engine::Routine Add(int step) {
        // The value changes a frame after the start, which leaves a gap where a command has begun
        // but not ended.
        co_await engine::NextFrame();
        value += step;
    }

    int value = 0;
};

TEST_F(TasksTest, CommandsMoveBetweenTheStacksOnlyWhenTheirRoutinesEnd) {
    auto& invoker = Spawn<CoroutineCommandInvoker>();
    auto& runner = engine::CreateObject("Runner").GetTransform();
    const auto run = [&](engine::Routine routine) { runner.StartRoutine(std::move(routine)), RunFrames(); };
    const auto a = std::make_shared<Counter>();
    const auto b = std::make_shared<Counter>();

    // Undoing with an empty history does nothing.
    run(invoker.UndoLastCommandCoroutine());
    run(invoker.ExecuteCommandCoroutine(a));
    run(invoker.ExecuteCommandCoroutine(b));
    run(invoker.UndoLastCommandCoroutine());
    run(invoker.UndoLastCommandCoroutine());
    run(invoker.RedoLastCommandCoroutine());
    // Both values rise to 1, the two undos bring b and then a back to 0, and the redo raises a
    // again. That leaves b on the redo stack.
    EXPECT_EQ(std::pair(a->value, b->value), std::pair(1, 0));
    EXPECT_EQ(invoker.PeekRedo(), b);

    // A new command discards whatever could still be redone.
    run(invoker.ExecuteCommandCoroutine(a));
    EXPECT_FALSE(invoker.CanRedo());

    invoker.ClearHistory();
    runner.StartRoutine(invoker.ExecuteCommandCoroutine(b));
    // The invoker goes inactive while the command is pending. The routine was started on another
    // object, yet the command does not reach the undo stack.
    invoker.Owner().SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(invoker.CanUndo());
}

}
