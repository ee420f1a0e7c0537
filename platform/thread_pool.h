#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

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

} // namespace platform
