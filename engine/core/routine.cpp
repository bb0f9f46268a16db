/*
 * Runs a coroutine on its own through `Start`, which gives the handle away, or as a step of a
 * parent; both use `Run`, which throws if the handle is empty or its coroutine has ended.
 */
#include "engine/core/routine.h"

#include "engine/core/errors.h"

namespace engine {

detail::OutcomeAwaiter RoutineHandle::operator co_await() const {
    if (!outcome) throw CancelledError();
    return {outcome};
}

Routine::Routine(std::shared_ptr<detail::Coroutine> coroutine) {
    handle.outcome = coroutine->outcome;
    handle.coroutine = std::move(coroutine);
}

RoutineHandle Routine::Start(ObjectId owner) && {
    if (handle.coroutine) handle.coroutine->logsOwnFailure = true;
    Run(owner, true);
    return std::exchange(handle, {});
}

bool Routine::RunAsStepOf(detail::Coroutine& parent) {
    Run(parent.owner, parent.isRoutine);
    // A step that ended within its first run leaves nothing to wait for, so the parent goes on at
    // once.
    if (handle.outcome->IsDone()) return false;
    parent.Suspend({.outcome = handle.outcome});
    return true;
}

void Routine::Run(ObjectId owner, bool isRoutine) {
    if (!handle.IsRunning()) throw ArgumentError("A routine runs only once.");
    detail::Coroutine& coroutine = *handle.coroutine;
    coroutine.owner = owner;
    coroutine.isRoutine = isRoutine;
    coroutine.Schedule();
    coroutine.Resume();
}

}
