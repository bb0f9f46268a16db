/*
 * Runs work assigned to task assets, one at a time, and then signals that loading has finished.
 */
#include "foundation/tasks/awaitable_task.h"

#include "engine/core/type_builder.h"

namespace Data::Global {

engine::Task<> AwaitableTask::Execute() {
    if (!task) throw engine::NullReferenceError("The task \"" + Name() + "\" has no method assigned.");
    const engine::Task<> work = task();
    co_await work;
}

}

namespace Logic::Global {

void AwaitableTaskLoader::Describe(engine::TypeBuilder<AwaitableTaskLoader>& type) {
    type.Field("tasks", &AwaitableTaskLoader::tasks)
        .Field("onFinishedLoading", &AwaitableTaskLoader::onFinishedLoading);
}

engine::Task<> AwaitableTaskLoader::Run() {
    // Iterates over a copy, since the list could change while the coroutine is suspended.
    for (const auto& task : std::vector(tasks)) {
        if (!task) continue;
        const engine::Task<> work = task->Execute();
        co_await work;
    }
    // Reached only when no task has thrown, and also for an empty list.
    onFinishedLoading.Invoke();
}

}
