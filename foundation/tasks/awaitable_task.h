#pragma once

#include <functional>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/core/task.h"

namespace Data::Global {

/// A data asset that stands for a piece of work which code assigns at run time.
template <class T>
class GameTask : public engine::Asset {
public:
    virtual void AssignTaskMethod(std::function<T()> taskMethod) { task = std::move(taskMethod); }
    virtual T Execute() = 0;
    virtual void Reset() = 0;

protected:
    std::function<T()> task;
};

class AwaitableTask final : public GameTask<engine::Task<>> {
public:
    /// Fails with `NullReferenceError` if no work is assigned.
    engine::Task<> Execute() override;
    void Reset() override { task = nullptr; }
};

}

namespace Logic::Global {

/// Runs its tasks one after the other as soon as it is created. A task that fails ends the run.
class AwaitableTaskLoader final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<AwaitableTaskLoader>& type);

    engine::SceneEvent<> onFinishedLoading;

private:
    void OnCreate() override { Run(); }
    engine::Task<> Run();

    std::vector<engine::Ref<Data::Global::AwaitableTask>> tasks;
};

}
