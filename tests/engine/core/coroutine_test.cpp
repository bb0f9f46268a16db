/*
 * Runs coroutines owned by a component and checks when they advance, stop, fail or get cancelled.
 * Worker's counter shows how far its routines came; a Routine is started through StartRoutine and
 * followed by its handle, while a Task starts on being called and resumes when its source is
 * settled. Both are tied to the life of the component whose method they are.
 */
#include "engine/core/task.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Worker final : public Component {
public:
    Routine Count(float interval) {
        for (;;) {
            // Counts before it waits, so starting the routine already gives 1.
            ++count;
            co_await Seconds(interval);
        }
    }

    Routine CountOnceThenForever() {
        co_await Step();
        co_await Count(0);
    }

    Routine Step() {
        co_await NextFrame();
        // A step of 100 keeps this apart from the ones that Count adds.
        count += 100;
    }

    Routine Run(std::function<void()> action) {
        co_await NextFrame();
        action();
        // Reached even when the action stops the routine, since that takes effect only at the next
        // wait; an action that throws skips it.
        ++count;
        co_await NextFrame();
        ++count;
    }

    Routine After(RoutineHandle other) {
        co_await other;
        ++count;
    }

    Task<int> Double(Task<int> input, int& resumed) {
        const int value = co_await input;
        ++resumed;
        co_return 2 * value;
    }

    int count = 0;
};

using CoroutineTest = test::WorldTest;

TEST_F(CoroutineTest, RoutineFollowsGameTimeAndStopsWithItsObjectButNotWithItsSwitch) {
    auto& worker = Spawn<Worker>();
    const RoutineHandle handle = worker.StartRoutine(worker.Count(0.5f));
    EXPECT_EQ(worker.count, 1);

    worker.SetEnabled(false);
    // Half a second is 30 frames: 29 are too few and the next one counts. A disabled component
    // does not hold its routine up.
    RunFrames(29);
    EXPECT_EQ(worker.count, 1);
    RunFrames(1);
    EXPECT_EQ(worker.count, 2);

    Time().SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(worker.count, 2);

    Time().SetScale(1);
    // Deactivating the object ends the routine for good: activating it again does not revive it,
    // and none can be started in between.
    worker.Owner().SetActive(false);
    EXPECT_FALSE(worker.StartRoutine(worker.Count(0)).IsRunning());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inactive")));
    worker.Owner().SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(worker.count, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CoroutineTest, StoppingARoutineStopsTheStepItAwaitsAndCancelsItsWaiters) {
    auto& worker = Spawn<Worker>();
    auto& waiter = Spawn<Worker>();
    RoutineHandle handle = worker.StartRoutine(worker.CountOnceThenForever());
    const RoutineHandle waiting = waiter.StartRoutine(waiter.After(handle));
    // The first frame adds 100 and goes straight on into Count, which adds 1; waiting for 0
    // seconds lasts one frame, so the second frame makes it 102.
    RunFrames(2);
    EXPECT_EQ(worker.count, 102);

    // Stops the outer routine, which must take the awaited Count along. The waiter is cancelled,
    // not resumed, so its counter stays at 0.
    handle.Stop();
    RunFrames(3);
    EXPECT_EQ(worker.count, 102);
    EXPECT_EQ(waiter.count, 0);
    EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(CoroutineTest, RoutineThatEndsItselfRunsOnlyToItsNextWait) {
    const std::vector<std::function<void(Worker&)>> endings{
        [](Worker& worker) { worker.StopAllRoutines(); },
        [](Worker& worker) { worker.Owner().SetActive(false); },
    };
    for (const auto& end : endings) {
        auto& worker = Spawn<Worker>();
        worker.StartRoutine(worker.Run([&] { end(worker); }));
        RunFrames(3);
        EXPECT_EQ(worker.count, 1);
    }

    // The object is gone after these frames, so it is watched through a Ref; the handle can still
    // be asked.
    const Ref<Worker> worker = Spawn<Worker>();
    const RoutineHandle handle = worker->StartRoutine(worker->Run([&] { Destroy(worker->Owner()); }));
    RunFrames(3);
    EXPECT_FALSE(worker);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CoroutineTest, FailingRoutineCostsOneLineHoweverManyWaitForIt) {
    auto& worker = Spawn<Worker>();
    const RoutineHandle failing = worker.StartRoutine(worker.Run([] { throw std::runtime_error("Broken"); }));
    worker.StartRoutine(worker.After(failing));
    worker.StartRoutine(worker.After(failing));
    RunFrames(3);
    // Both waiters end without an error of their own and without counting.
    EXPECT_THAT(TakeErrors(), ElementsAre("Broken"));
    EXPECT_EQ(worker.count, 0);
}

TEST_F(CoroutineTest, TaskYieldsItsValueOrFailureAndOnlyUnseenFailuresAreLogged) {
    auto& worker = Spawn<Worker>();
    int resumed = 0;
    const TaskSource<int> good;
    const Task<int> chain = worker.Double(worker.Double(good.GetTask(), resumed), resumed);
    EXPECT_FALSE(chain.IsDone());
    // Resumes the chain at once, from the inside out: 3 becomes 6, then 12, with no frame in
    // between.
    good.Succeed(3);
    EXPECT_EQ(chain.Result(), 12);

    const TaskSource<int> bad;
    const Task<int> seen = worker.Double(bad.GetTask(), resumed);
    // Nobody keeps the outer task, so its failure is the one logged. The inner one was awaited,
    // and that counts as seen, as does asking seen for its result.
    worker.Double(worker.Double(bad.GetTask(), resumed), resumed);
    bad.Fail(ArgumentError("Bad"));
    EXPECT_THROW(seen.Result(), ArgumentError);
    EXPECT_THAT(TakeErrors(), ElementsAre("Bad"));
}

TEST_F(CoroutineTest, NoTaskResumesIntoADestroyedComponent) {
    auto& worker = Spawn<Worker>();
    int resumed = 0;
    const TaskSource<int> source;
    const Task<int> task = worker.Double(source.GetTask(), resumed);
    Destroy(worker);
    // Carries out the destruction before the source succeeds, so the value arrives with no
    // component to resume into.
    RunFrames();
    source.Succeed(1);
    EXPECT_EQ(resumed, 0);
    EXPECT_THROW(task.Result(), CancelledError);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}
}
