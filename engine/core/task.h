#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/coroutine.h"
#include "engine/core/errors.h"
#include "engine/core/waits.h"

namespace engine {

template <class T>
class Task;

namespace detail {

template <class T>
struct TaskState : Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskReturn : PromiseBase {
    void return_value(T value) { static_cast<TaskState<T>&>(*coroutine->outcome).value.emplace(std::move(value)); }
};

template <>
struct TaskReturn<void> : PromiseBase {
    void return_void() {}
};

template <class T>
struct TaskPromise : TaskReturn<T> {
    TaskPromise() = default;

    /// The first argument of a method is its object. g++ 12 deduces a broken type for it from `First&&`.
    template <class First, class... Rest>
    explicit TaskPromise(First& first, Rest&&...) {
        if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<First>>) this->coroutine->owner = first.Id();
    }

    Task<T> get_return_object() {
        auto state = std::make_shared<TaskState<T>>();
        this->coroutine->frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
        this->coroutine->outcome = state;
        this->coroutine->isRunning = true;
        return Task<T>(std::move(state));
    }

    std::suspend_never initial_suspend() { return {}; }
};

}

/// Work that starts at once, goes on by itself on the main thread, and ends with a value or a failure. Copies share
/// the work; a failure that nobody awaits is logged.
///
/// A task that is a method of an `Object` is cancelled when that object is destroyed. Work that must outlive its
/// starter is a static function that owns its state. Take parameters by value: they must outlast the call.
template <class T = void>
class Task {
public:
    using promise_type = detail::TaskPromise<T>;

    /// No work at all: awaiting it throws `NullReferenceError`.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> shared) : state(std::move(shared)) {}

    bool IsDone() const { return state && state->IsDone(); }

    /// Rethrows the failure. The task must be done.
    T Result() const {
        if (!IsDone()) throw std::logic_error("The task has not ended yet.");
        state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return *state->value;
    }

    auto operator co_await() const {
        if (!state) throw NullReferenceError("A task that is not set was awaited.");
        return Awaiter(*this);
    }

private:
    struct Awaiter : detail::OutcomeAwaiter {
        explicit Awaiter(const Task& awaited) : OutcomeAwaiter{awaited.state} {}
        T await_resume() const { return Task(std::static_pointer_cast<detail::TaskState<T>>(outcome)).Result(); }
    };

    std::shared_ptr<detail::TaskState<T>> state;
};

/// The other end of a task whose work is no coroutine. The first ending counts, and resumes the waiters at once.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(state); }

    template <class... Value>
    void Succeed(Value&&... value) const {
        const auto held = state;  // A waiter may destroy this source.
        if (held->IsDone()) return;
        held->value.emplace(std::forward<Value>(value)...);
        held->Finish();
    }

    template <class Error>
    void Fail(Error error) const {
        const auto held = state;
        held->Finish(std::make_exception_ptr(std::move(error)));
    }

private:
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
};

}
