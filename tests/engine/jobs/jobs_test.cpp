/*
 * Checks that parallel jobs split their indices the same way in every run, each worker on its own
 * copy of the job, and that a chain of jobs stops at the first failure.
 */
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>

#include "engine/jobs/jobs.h"

namespace {

using testing::ElementsAre;

/// Notes at each index how many indices its worker had seen by then.
struct CountingJob {
    // Adding instead of assigning makes an index that ran twice show too high a number.
    void Execute(std::size_t index) { counts[index] += ++seen; }

    std::span<int> counts;
    int seen = 0;
};

std::vector<int> Count(std::size_t count, int batchSize) {
    std::vector<int> counts(count);
    engine::RunParallelJob(CountingJob{counts}, count, batchSize);
    return counts;
}

TEST(JobsTest, EachWorkerRunsTheSameBatchesOnItsOwnCopyInEveryRun) {
    // The six batches are dealt in turn to four copies: the fifth continues the first copy's count
    // with 3 and 4, the sixth the second's with 3. The many runs would expose a split that depends
    // on timing.
    for (int run = 0; run < 200; ++run) ASSERT_THAT(Count(11, 2), ElementsAre(1, 2, 1, 2, 1, 2, 1, 2, 3, 4, 3));
    EXPECT_THAT(Count(3, 64), ElementsAre(1, 2, 3));
    // A batch size of 0 acts as 1, so the fifth index returns to the first copy.
    EXPECT_THAT(Count(5, 0), ElementsAre(1, 1, 1, 1, 2));
    EXPECT_THAT(Count(0, 8), ElementsAre());
}

TEST(JobsTest, AChainRunsInOrderUpToAFailureAndPassesItOn) {
    struct Job {
        void Execute() const {
            if (number < 0) throw std::runtime_error("broken");
            done->push_back(number);
        }

        std::vector<int>* done;
        int number;
    };
    std::vector<int> done;
    std::vector<Job> jobs{{&done, 1}, {&done, 2}, {&done, -1}, {&done, 3}};
    EXPECT_THROW(engine::RunJobChain<Job>(jobs), std::runtime_error);
    EXPECT_THAT(done, ElementsAre(1, 2));
}

}
