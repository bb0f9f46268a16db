/*
 * Replaces the global `operator new` and `operator delete` to count allocations per thread; a
 * counter object reports how many fell within its lifetime.
 */
#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocationCount = 0;

}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocationCount;
    // `malloc(0)` may return null, which would pass for exhausted memory here.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

AllocationCounter::AllocationCounter(benchmark::State& benchmarkState)
    : state(benchmarkState), start(allocationCount) {}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocationCount - start);
    // The library divides by the iterations: 3000 allocations in 1000 iterations show as 3.
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

}
