/*
 * Checks that the pool's workers run tasks by themselves and that results reach the right futures.
 */
#include "platform/thread_pool.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

TEST(ThreadPool, StartsATaskWithoutItsOwnerAlsoAfterItsWorkersFellAsleep)
{
    ThreadPool pool;
    // The pause at the end of a round gives the workers time to fall asleep, so the next Submit
    // has to wake one.
    for (int round = 0; round < 3; ++round) {
        auto result = pool.Submit([] { return std::this_thread::get_id(); });
        // Waits on the future and not through the pool, so this thread offers no help; the limit
        // turns a hang into a failure.
        ASSERT_EQ(result.wait_for(60s), std::future_status::ready);
        EXPECT_NE(result.get(), std::this_thread::get_id());
        std::this_thread::sleep_for(5ms);
    }
}

TEST(ThreadPool, GivesEachFutureItsOwnResultOrException)
{
    ThreadPool pool;
    std::vector<std::future<int>> results;
    for (int i = 0; i < 2000; ++i)
        results.push_back(pool.Submit([i] { return i == 1000 ? throw i : i; }));
    for (int i = 0; i < 2000; ++i) {
        pool.Wait(results[i]);
        if (i == 1000)
            EXPECT_THROW(results[i].get(), int);
        else
            EXPECT_EQ(results[i].get(), i);
    }
}

} // namespace
} // namespace platform
