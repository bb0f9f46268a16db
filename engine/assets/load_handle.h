#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace engine {

enum class LoadStatus { Pending, Succeeded, Failed };

namespace detail {

struct LoadState {
    void Release();

    LoadStatus status = LoadStatus::Pending;
    Ref<Object> result;
    std::string failure;
    bool isReleased = false;
    bool endsWithResult = false;
    TaskSource<> completion;
};

}

/// One asynchronous load; copies share it. It keeps what it loaded until it is released. Awaiting it waits for the
/// load's end and does not throw: look at `Status` then.
template <class T>
class LoadHandle {
public:
    LoadHandle() = default;
    explicit LoadHandle(std::shared_ptr<detail::LoadState> shared) : state(std::move(shared)) {}

    /// False for the default handle and for a released one.
    bool IsValid() const {
        return state && !state->isReleased &&
               !(state->endsWithResult && state->status == LoadStatus::Succeeded && !state->result);
    }

    LoadStatus Status() const { return state ? state->status : LoadStatus::Failed; }
    /// Null unless the load has succeeded and the handle is valid.
    Ref<T> Result() const { return state ? Ref<T>::Cast(state->result) : nullptr; }
    /// Why the load failed.
    std::string Failure() const { return state ? state->failure : ""; }

    /// Unloads the asset unless something else refers to it. A load that is still under way fails.
    void Release() const {
        if (state) state->Release();
    }

    auto operator co_await() const { return (state ? state->completion.GetTask() : Task<>()).operator co_await(); }

    bool operator==(const LoadHandle&) const = default;

private:
    std::shared_ptr<detail::LoadState> state;
};

}
