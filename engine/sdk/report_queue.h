#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace engine {

/// Does work on a thread of its own, and hands the reports back to the main thread in order. A report is due a fixed
/// time after its work was posted, not when the thread happens to finish, so that a run repeats exactly.
class ReportQueue {
public:
    /// Of unscaled time; far longer than any work takes, so only a simulated clock ever has to wait.
    static constexpr double DelaySeconds = 0.5;

    using Report = std::function<void()>;

    /// The work, which returns its report, must not touch or hold scene objects, assets or references to them.
    void Post(std::function<Report()> work);

    /// Runs the reports that are due. A failure costs that report and one log line.
    void Deliver();

private:
    struct Pending {
        double dueTime;
        std::future<Report> report;
    };

    void Run(const std::stop_token& stop);

    std::deque<Pending> pending;  ///< The main thread's own.
    std::mutex mutex;
    std::condition_variable_any hasWork;
    std::deque<std::packaged_task<Report()>> jobs;
    std::jthread thread;  ///< Last, so that it has stopped before the rest goes.
};

}
