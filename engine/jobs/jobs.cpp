#include "engine/jobs/jobs.h"

#include <array>
#include <exception>

#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#ifdef TOLMARK_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace engine::detail {
namespace {

/// Tells the thread sanitizer of an order that oneTBB keeps out of its sight: all that a thread did before `Give`
/// comes before all that another does after `Take`.
struct Handover {
#ifdef TOLMARK_THREAD_SANITIZER
    void Give() {
        __tsan_release(this);
    }
    void Take() {
        __tsan_acquire(this);
    }
#else
    void Give() {}
    void Take() {}
#endif
};

}

void RunOnWorkers(std::size_t workerCount, const std::function<void(std::size_t worker)>& work) {
    static tbb::task_arena arena(std::min<int>(JobWorkerCount, tbb::info::default_concurrency()));
    Handover start;
    Handover end;
    std::array<std::exception_ptr, JobWorkerCount> failures;

    start.Give();
    arena.execute([&] {
        tbb::parallel_for(std::size_t{0}, workerCount, [&](std::size_t worker) {
            start.Take();
            try {
                work(worker);
            } catch (...) {
                failures.at(worker) = std::current_exception();
            }
            end.Give();
        });
    });
    end.Take();

    for (const std::exception_ptr& failure : failures) {
        if (failure) std::rethrow_exception(failure);
    }
}

}
