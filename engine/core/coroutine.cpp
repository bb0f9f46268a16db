/*
 * Runs routines and tasks as coroutines that suspend with a `Wait` and are resumed by the
 * scheduler or by the `Outcome` they wait for. The first suspension enters a coroutine into the
 * scheduler, and each `Run` resumes those that are due at its stage. A coroutine ends through
 * `Complete` or `Stop`; both destroy the frame first and finish the outcome last.
 */
#include "engine/core/coroutine.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine::detail {
namespace {

/// Keeps a sum of frame times that falls short by rounding from costing a frame.
constexpr double TimeTolerance = 1e-6;

std::exception_ptr Cancellation() {
    return std::make_exception_ptr(CancelledError());
}

}

Outcome::~Outcome() {
    if (failure && !isObserved) LogFailure(failure, origin.Resolve());
}

void Outcome::Finish(std::exception_ptr error) {
    if (std::exchange(isDone, true)) return;
    failure = std::move(error);
    for (const auto& entry : std::exchange(waiters, {})) {
        const auto waiter = entry.lock();
        // An entry can be out of date: the waiter may have been stopped or have moved on to
        // another wait, and must not be resumed for this one.
        if (waiter && waiter->wait.outcome.get() == this) waiter->Resume();
    }
}

void Outcome::RethrowFailure() {
    isObserved = true;
    if (failure) std::rethrow_exception(failure);
}

bool Coroutine::IsDue(Stage stage) const {
    if (HasEnded() || isRunning || stage != wait.stage) return false;
    if (wait.outcome) return wait.outcome->IsDone();
    const Clock& clock = Time();
    // All four limits must be reached; those a wait leaves at 0 hold at once. With the tolerance,
    // a wait until 0.1 s ends at 0.0999995 s.
    return clock.FrameCount() >= wait.frame && clock.StepCount() >= wait.step &&
           clock.Now() + TimeTolerance >= wait.time && clock.UnscaledNow() + TimeTolerance >= wait.unscaledTime;
}

void Coroutine::Schedule() {
    if (!std::exchange(isScheduled, true)) World::Current().GetScheduler().Add(shared_from_this());
}

void Coroutine::Suspend(Wait next) {
    Schedule();
    isRunning = false;
    // A stop requested while the coroutine ran could only set the flag, since a running frame
    // cannot be destroyed. It takes effect here, once `isRunning` is false.
    if (isStopping) return Stop();
    wait = std::move(next);
    if (wait.outcome) wait.outcome->waiters.push_back(weak_from_this());
}

void Coroutine::Resume() {
    if (owner.IsStale()) return Stop();
    // The promise inside the frame holds a reference to this object, which may go with the frame
    // during the call.
    const auto self = shared_from_this();
    wait.outcome = nullptr;
    isRunning = true;
    frame.resume();
}

void Coroutine::Stop() {
    isStopping = true;
    if (HasEnded() || isRunning) return;
    const auto self = shared_from_this();
    wait.outcome = nullptr;
    // The handle is cleared before the frame goes, so destructors in the frame that reach this
    // coroutine find it ended.
    std::exchange(frame, nullptr).destroy();

    // The waiters go on in the scheduler's next pass, not here: they may be the next to be stopped.
    const auto ended = std::exchange(outcome, nullptr);
    ended->waiters.clear();
    ended->Finish(Cancellation());
}

void Coroutine::Complete() {
    const auto self = shared_from_this();
    isRunning = false;
    std::exchange(frame, nullptr).destroy();
    // The failure is logged here once, and waiters receive a cancellation in its place.
    if (failure && logsOwnFailure) LogFailure(std::exchange(failure, Cancellation()), owner.Resolve());

    const auto ended = std::exchange(outcome, nullptr);
    ended->origin = owner;
    ended->Finish(std::exchange(failure, nullptr));
}

void Scheduler::Run(Stage stage) {
    // By index: a coroutine may start others. Those wait for the next pass.
    for (std::size_t i = 0, count = coroutines.size(); i < count; ++i) {
        if (coroutines[i]->IsDue(stage)) coroutines[i]->Resume();
    }
    // Removal waits until the loop is over, because the loop relies on stable indices.
    std::erase_if(coroutines, [](const auto& coroutine) { return coroutine->HasEnded(); });
}

template <class Test>
void Scheduler::StopWhere(Test test) {
    // The size is read anew each time, so coroutines added while others are stopped are tested
    // too.
    for (std::size_t i = 0; i < coroutines.size(); ++i) {
        if (test(*coroutines[i])) coroutines[i]->Stop();
    }
}

void Scheduler::StopRoutinesOf(ObjectId owner) {
    StopWhere([owner](const Coroutine& coroutine) { return coroutine.isRoutine && coroutine.owner == owner; });
}

void Scheduler::StopOrphans() {
    StopWhere([](const Coroutine& coroutine) { return coroutine.owner.IsStale(); });
}

void Scheduler::StopAll() {
    StopWhere([](const Coroutine&) { return true; });
    coroutines.clear();
}

}
