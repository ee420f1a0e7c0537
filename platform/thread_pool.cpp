/*
 * Queues tasks and lets both workers and the waiting owner run them. Enqueue wakes a worker while
 * fewer than the limit are awake; Work runs tasks, lingers, then signs off.
 */
#include "platform/thread_pool.h"

#include "platform/workers.h"

#include <algorithm>

namespace platform {
namespace {

/// One core is the owner's. More than a few workers only contend for the queue.
size_t WorkerLimit()
{
    // 8 cores give 4 workers; 1 core, or an unknown count of 0, gives 1.
    static const size_t limit = std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1;
    return limit;
}

} // namespace

ThreadPool::ThreadPool() : m_workers(Workers::Create([this] { Work(); })) {}

ThreadPool::~ThreadPool() = default;

void ThreadPool::Enqueue(std::packaged_task<void()> task)
{
    const std::lock_guard lock(m_mutex);
    m_queue.push_back(std::move(task));
    ++m_queued;
    if (m_awakeWorkers < WorkerLimit() && m_workers->Wake())
        ++m_awakeWorkers;
}

bool ThreadPool::RunNextTask()
{
    if (m_queued == 0)
        return false;
    // A contended lock counts as nothing to do, and the caller tries again.
    std::unique_lock lock(m_mutex, std::try_to_lock);
    if (!lock || m_queue.empty())
        return false;
    auto task = std::move(m_queue.front());
    m_queue.pop_front();
    --m_queued;
    lock.unlock();
    task();
    return true;
}

void ThreadPool::Work()
{
    for (;;) {
        WorkUntil([] { return false; });
        // Checking the queue and signing off under one lock loses no task: Enqueue comes either
        // before, and is seen here, or after, and finds the lower count.
        const std::lock_guard lock(m_mutex);
        if (m_queue.empty()) {
            --m_awakeWorkers;
            return;
        }
    }
}

} // namespace platform
