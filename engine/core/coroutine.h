#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/object.h"

/// What routines and tasks have in common. Game code uses routine.h, task.h and waits.h.
namespace engine::detail {

class Coroutine;

/// The end of a piece of work, which coroutines can wait for.
class Outcome {
public:
    Outcome() = default;
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;
    /// Logs a failure that nobody has looked at.
    ~Outcome();

    bool IsDone() const { return isDone; }
    /// Resumes the waiters before it returns.
    void Finish(std::exception_ptr error = nullptr);
    void RethrowFailure();

private:
    friend class Coroutine;

    bool isDone = false;
    bool isObserved = false;
    std::exception_ptr failure;
    ObjectId origin;
    std::vector<std::weak_ptr<Coroutine>> waiters;
};

/// The places in a frame at which waiting coroutines go on.
enum class Stage { FixedStep, Frame, EndOfFrame };

struct Wait {
    Stage stage = Stage::Frame;
    std::uint64_t frame = 0;  ///< The first frame, step, game time and real time at which the wait can end.
    std::uint64_t step = 0;
    double time = 0;
    double unscaledTime = 0;
    std::shared_ptr<Outcome> outcome;
};

/// One running routine or task. The scheduler keeps it until it has ended.
class Coroutine : public std::enable_shared_from_this<Coroutine> {
public:
    bool HasEnded() const { return !frame; }
    bool IsDue(Stage stage) const;

    void Schedule();
    void Suspend(Wait next);
    /// Stops instead if the owner is gone.
    void Resume();
    /// Drops the rest of the work; one that is running just now goes on to its next wait. Waiters are cancelled.
    void Stop();
    void Complete();

    std::coroutine_handle<> frame;
    std::shared_ptr<Outcome> outcome;
    std::exception_ptr failure;
    ObjectId owner;
    bool isRoutine = false;
    bool logsOwnFailure = false;
    bool isRunning = false;

private:
    friend class Outcome;

    Wait wait;
    bool isScheduled = false;
    bool isStopping = false;
};

struct PromiseBase {
    struct FinalAwaiter : std::suspend_always {
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            handle.promise().coroutine->Complete();
        }
    };

    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { coroutine->failure = std::current_exception(); }

    std::shared_ptr<Coroutine> coroutine = std::make_shared<Coroutine>();
};

struct OutcomeAwaiter {
    bool await_ready() const { return outcome->IsDone(); }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        handle.promise().coroutine->Suspend({.outcome = outcome});
    }

    void await_resume() const { outcome->RethrowFailure(); }

    std::shared_ptr<Outcome> outcome;
};

/// Resumes the world's coroutines in the order in which they began.
class Scheduler {
public:
    void Add(std::shared_ptr<Coroutine> coroutine) { coroutines.push_back(std::move(coroutine)); }
    void Run(Stage stage);
    void StopRoutinesOf(ObjectId owner);
    void StopOrphans();
    void StopAll();

private:
    template <class Test>
    void StopWhere(Test test);

    std::vector<std::shared_ptr<Coroutine>> coroutines;
};

}
