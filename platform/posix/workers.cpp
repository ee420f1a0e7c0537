/*
 * Runs one routine on threads that are started on demand. Wake counts a request under the mutex,
 * and a thread in Serve takes it, runs the routine unlocked and waits again. The destructor raises
 * the ending flag and joins, so it waits for routines still running, while requests not yet taken
 * are dropped.
 */
#include "platform/workers.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {
namespace {

/// Starts a thread only when none is idle, and keeps it until the end.
class OwnThreads final : public Workers {
public:
    explicit OwnThreads(std::function<void()> routine) : m_routine(std::move(routine)) {}

    ~OwnThreads() override
    {
        {
            const std::lock_guard lock(m_mutex);
            m_isEnding = true;
        }
        m_changed.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    bool Wake() noexcept override
    {
        try {
            const std::lock_guard lock(m_mutex);
            // Each waiting request has a claim on one idle thread. With 2 threads, 1 busy and 1
            // request pending, 1 + 1 >= 2 starts a third.
            if (m_requests + m_busy >= m_threads.size())
                m_threads.emplace_back([this] { Serve(); });
            // Counted only after the thread exists, so a failed start leaves no request behind.
            // The new thread cannot look before the lock is released.
            ++m_requests;
        } catch (const std::exception&) {
            return false;
        }
        m_changed.notify_one();
        return true;
    }

private:
    void Serve()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_isEnding || m_requests > 0; });
            if (m_isEnding)
                return;
            --m_requests;
            ++m_busy;
            // Held during the routine, the lock would block Wake and the other threads.
            lock.unlock();
            m_routine();
            lock.lock();
            --m_busy;
        }
    }

    std::function<void()> m_routine;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::thread> m_threads;
    size_t m_requests = 0;
    size_t m_busy = 0;
    bool m_isEnding = false;
};

} // namespace

std::unique_ptr<Workers> Workers::Create(std::function<void()> routine)
{
    return std::make_unique<OwnThreads>(std::move(routine));
}

} // namespace platform
