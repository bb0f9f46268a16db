#include "engine/jobs/jobs.h"

#include <oneapi/tbb/info.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

namespace engine::detail {

void RunOnWorkers(std::size_t workerCount, const std::function<void(std::size_t worker)>& work) {
    static tbb::task_arena arena(std::min<int>(JobWorkerCount, tbb::info::default_concurrency()));
    arena.execute([&] { tbb::parallel_for(std::size_t{0}, workerCount, work); });
}

}
