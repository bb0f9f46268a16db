#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace bench {

/// Reports, as the counter "allocations", how often `operator new` ran on this thread in each iteration. Make it just
/// before the benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& benchmarkState);
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

private:
    benchmark::State& state;
    std::uint64_t start;
};

}
