#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>

/// Plain records with an `Execute` method, run on worker threads that start with the first job. Each call returns when
/// its work is done, and passes a job's failure on. A job must not touch the world.
namespace engine {

/// The same on every machine, so that what a job keeps in its own fields does not depend on the count of cores.
constexpr std::size_t JobWorkerCount = 4;

namespace detail {
void RunOnWorkers(std::size_t workerCount, const std::function<void(std::size_t worker)>& work);
}

/// Runs single jobs, each after the one before it.
template <class Job>
void RunJobChain(std::span<Job> jobs) {
    detail::RunOnWorkers(1, [&](std::size_t) {
        for (Job& job : jobs) job.Execute();
    });
}

/// Calls `Execute(index)` for every index below the count. The batches are dealt to the workers in turn, and each
/// worker runs its own in order on its own copy of the job, so the result is the same on every run.
template <class Job>
void RunParallelJob(const Job& job, std::size_t count, int batchSize) {
    const auto size = static_cast<std::size_t>(std::max(batchSize, 1));
    const std::size_t batchCount = (count + size - 1) / size;
    detail::RunOnWorkers(std::min(batchCount, JobWorkerCount), [&](std::size_t worker) {
        Job own = job;
        for (std::size_t batch = worker; batch < batchCount; batch += JobWorkerCount) {
            const std::size_t end = std::min((batch + 1) * size, count);
            for (std::size_t index = batch * size; index < end; ++index) own.Execute(index);
        }
    });
}

}
