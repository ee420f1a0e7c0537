#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

class Workers;

/// Runs short tasks side by side for the one thread that owns it. It starts no thread before the first task, and none
/// of its threads outlives it.
///
/// A task may take less time than waking a thread does. So workers linger for a moment before they sleep, and the owner
/// takes part in the work while it waits.
class ThreadPool {
public:
    ThreadPool();
    ~ThreadPool();

    /// The task starts as soon as a worker is free. Wait for it before anything that it uses goes away.
    template <class Task>
    auto Submit(Task task)
    {
        std::packaged_task<decltype(task())()> packaged(std::move(task));
        auto result = packaged.get_future();
        Enqueue(std::packaged_task<void()>(std::move(packaged)));
        return result;
    }

    /// Returns when the result is ready, even if no worker could be started.
    template <class Result>
    void Wait(const std::future<Result>& result)
    {
        const auto isReady = [&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
        WorkUntil(isReady);
        result.wait();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::microseconds kLinger{200};

    /// Runs queued tasks until the condition holds or there has been nothing to do for kLinger.
    template <class Condition>
    void WorkUntil(Condition isDone)
    {
        for (auto lastWork = Clock::now(); !isDone();) {
            if (RunNextTask())
                lastWork = Clock::now();
            else if (Clock::now() - lastWork > kLinger)
                return;
            else
                std::this_thread::yield();
        }
    }

    void Enqueue(std::packaged_task<void()> task);
    bool RunNextTask();
    void Work();

    std::mutex m_mutex;
    std::deque<std::packaged_task<void()>> m_queue;
    /// The queue's length, for lingering threads to watch without the lock.
    std::atomic<size_t> m_queued = 0;
    size_t m_awakeWorkers = 0;
    std::unique_ptr<Workers> m_workers;
};

/// Tasks of a pool that are waited for together: none of them is still running once Wait has returned or the batch
/// has gone, whatever failed.
template <class Result>
class TaskBatch {
public:
    explicit TaskBatch(ThreadPool& pool) : m_pool(&pool) {}
    TaskBatch(TaskBatch&&) noexcept = default;
    TaskBatch& operator=(TaskBatch&&) = delete;
    ~TaskBatch() { Wait(); }

    /// Throws when the task cannot be queued, and the tasks queued before it run on.
    template <class Task>
    void Submit(Task task)
    {
        m_running.reserve(m_running.size() + 1);
        m_running.push_back(m_pool->Submit(std::move(task)));
    }

    void Wait() noexcept
    {
        for (const std::future<Result>& result : m_running)
            m_pool->Wait(result);
    }

    /// Waits, then answers the results in the order of their tasks, or throws the failure of the first that failed.
    std::vector<Result> Results()
    {
        Wait();
        std::vector<std::future<Result>> done = std::exchange(m_running, {});
        std::vector<Result> results;
        results.reserve(done.size());
        for (std::future<Result>& result : done)
            results.push_back(result.get());
        return results;
    }

private:
    ThreadPool* m_pool;
    std::vector<std::future<Result>> m_running;
};

} // namespace platform
