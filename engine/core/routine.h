#pragma once

#include <utility>

#include "engine/core/coroutine.h"
#include "engine/core/waits.h"

namespace engine {

/// A started routine. Awaiting it waits for its end; if it is stopped or fails, the waiter is cancelled.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return coroutine && !coroutine->HasEnded(); }
    /// Does nothing if the routine has ended, or was never started.
    void Stop() {
        if (coroutine) coroutine->Stop();
    }

    detail::OutcomeAwaiter operator co_await() const;

private:
    friend class Routine;

    std::shared_ptr<detail::Coroutine> coroutine;
    std::shared_ptr<detail::Outcome> outcome;
};

/// Work that waits across frames. It does nothing until a component starts it with `StartRoutine`, or another
/// routine awaits it as a step of its own. It runs once. Take parameters by value: they must outlast the call.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase {
        Routine get_return_object() {
            coroutine->frame = std::coroutine_handle<promise_type>::from_promise(*this);
            coroutine->outcome = std::make_shared<detail::Outcome>();
            return Routine(coroutine);
        }
        std::suspend_always initial_suspend() { return {}; }
        void return_void() {}
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() { handle.Stop(); }

    bool await_ready() const { return false; }

    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> parent) {
        return RunAsStepOf(*parent.promise().coroutine);
    }

    void await_resume() const { handle.outcome->RethrowFailure(); }

private:
    friend class Component;

    explicit Routine(std::shared_ptr<detail::Coroutine> coroutine);

    RoutineHandle Start(ObjectId owner) &&;
    /// True if the parent has to wait.
    bool RunAsStepOf(detail::Coroutine& parent);
    void Run(ObjectId owner, bool isRoutine);

    RoutineHandle handle;
};

}
