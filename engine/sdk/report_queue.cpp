/*
 * Carries work to one thread, started by the first `Post`, and brings its reports back through
 * futures: `Post` fills `jobs` and `pending` in the same order, `Run` works through the one and
 * `Deliver` through the other.
 */
#include "engine/sdk/report_queue.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace engine {

void ReportQueue::Post(std::function<Report()> work) {
    if (!thread.joinable()) thread = std::jthread(std::bind_front(&ReportQueue::Run, this));
    const std::scoped_lock lock(mutex);
    pending.push_back({Time().UnscaledNow() + DelaySeconds, jobs.emplace_back(std::move(work)).get_future()});
    hasWork.notify_one();
}

void ReportQueue::Deliver() {
    while (!pending.empty() && pending.front().dueTime <= Time().UnscaledNow()) {
        std::future<Report> report = std::move(pending.front().report);
        pending.pop_front();
        // `get` waits for work that is still running, and rethrows what it threw.
        Guarded(nullptr, [&] { report.get()(); });
    }
}

void ReportQueue::Run(const std::stop_token& stop) {
    for (;;) {
        std::unique_lock lock(mutex);
        hasWork.wait(lock, stop, [this] { return !jobs.empty(); });
        if (stop.stop_requested()) return;
        auto job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
    }
}

}
