#include "engine/reading/recogniser_pool.h"

#include "platform/com_error.h"
#include "platform/process_functions.h"
#include "platform/thread_ending.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

/// The tasks of one call, and what the call waits for. Guarded by the pool's mutex, apart from the tasks themselves.
struct TaskGroup {
    Languages languages;
    std::vector<RecognitionTask> tasks;
    ReadingProgress* progress = nullptr;
    size_t unfinished = 0;
    /// Those that were not empty.
    int worked = 0;
    std::exception_ptr failure;
    std::condition_variable oneFinished;
};

struct QueuedTask {
    std::shared_ptr<TaskGroup> group;
    size_t index = 0;
};

class Pool {
public:
    void Run(const std::shared_ptr<TaskGroup>& group, int percentOnceDone)
    {
        // The tasks point into the caller's stack, so it may not unwind before they have ended.
        const platform::CancellationHeld held;
        std::unique_lock lock(m_mutex);
        try {
            Enqueue(group);
        } catch (const std::bad_alloc&) {
            // The tasks that made it into the queue still run, and use what the caller holds.
            group->failure = std::current_exception();
        }
        ReadingProgress& progress = *group->progress;
        const int firstPercent = progress.percent;
        // Loading a recogniser reads nothing.
        const auto all = static_cast<int>(std::ranges::count_if(group->tasks, [](const auto& task) { return !!task; }));
        while (group->unfinished > 0) {
            group->oneFinished.wait(lock);
            if (all > 0)
                progress.percent = firstPercent + std::max(0, percentOnceDone - firstPercent) * group->worked / all;
        }
        if (group->failure)
            std::rethrow_exception(group->failure);
    }

    size_t ThreadCount()
    {
        const std::lock_guard lock(m_mutex);
        StartThreads();
        return m_threads.size();
    }

    void Stop() noexcept
    {
        std::vector<std::thread> threads;
        std::vector<std::unique_ptr<Recogniser>> idle;
        {
            std::unique_lock lock(m_mutex);
            m_isStopping = true;
            m_hasWork.notify_all();
            // A host that exits without DestroyInstance has the engine stopped once Windows has ended its threads.
            if (platform::ProcessIsEnding())
                m_working = 0;
            m_allLeft.wait(lock, [&] { return m_working == 0; });
            m_isStopping = false;
            threads = std::move(m_threads);
            m_threads.clear();
            idle = TakeAllIdle();
        }
        // Once out of their loop they touch nothing of ours, and the engine stays loaded while they end. Joining them
        // could wait for ever where the system holds a lock that ending threads need, as Windows does while it unloads
        // a library.
        for (std::thread& thread : threads)
            thread.detach();
    }

    /// A thread of the pool may be stopped anywhere at exit, so this never waits for the mutex.
    void FreeIdle() noexcept
    {
        std::vector<std::unique_ptr<Recogniser>> idle;
        const std::unique_lock lock(m_mutex, std::try_to_lock);
        if (lock)
            idle = TakeAllIdle();
    }

    /// Before the libraries' static objects go at exit: the tasks that have not started fail, those that run are
    /// waited for, and then no recogniser is at work. The host's thread that queued them may still be reading a page.
    void EndOfProcess() noexcept
    {
        std::vector<std::unique_ptr<Recogniser>> idle;
        if (platform::ProcessIsEnding()) {
            FreeIdle();
            return;
        }
        std::unique_lock lock(m_mutex);
        m_processIsEnding = true;
        m_noneAtWork.wait(lock, [&] { return m_atWork == 0; });
        idle = TakeAllIdle();
    }

    /// In a forked child the pool's threads are gone, and a task that they held has no one to end it. A pool of the
    /// child's own takes over the recognisers that were idle.
    static void PrepareFork() { ThePool().m_mutex.lock(); }
    static void ForkEnded() { ThePool().m_mutex.unlock(); }
    static void ForkedChild()
    {
        Pool* const parents = g_pool;
        // The parent's pool stays locked, and its threads, queue and conditions belong to threads that the child has
        // not got: nothing of it may be used or destroyed any more.
        g_forkedAway = parents;
        auto* const own = new Pool;
        own->m_idle = std::move(parents->m_idle);
        own->m_recognisers = own->m_idle.size();
        own->m_processIsEnding = parents->m_processIsEnding;
        g_pool = own;
    }

    /// Never destroyed: its threads may outlive the static objects, and a host that exits without stopping the engine
    /// has it stopped after they are gone.
    static Pool& ThePool()
    {
        [[maybe_unused]] static const bool made = [] {
            g_pool = new Pool;
            platform::WatchForks(PrepareFork, ForkEnded, ForkedChild);
            return true;
        }();
        return *g_pool;
    }

private:
    /// With the mutex held.
    void Enqueue(const std::shared_ptr<TaskGroup>& group)
    {
        StartThreads();
        for (size_t index = 0; index < group->tasks.size(); ++index) {
            if (!group->tasks[index] && !HasRoomForOneMore())
                continue;
            m_queue.push_back({group, index});
            ++group->unfinished;
            m_hasWork.notify_one();
        }
    }

    /// With the mutex held.
    void StartThreads()
    {
        if (!m_threads.empty())
            return;
        const unsigned count = platform::UsableCores();
        for (unsigned i = 0; i < count; ++i) {
            m_threads.emplace_back([this] { Work(); });
            ++m_working;
        }
    }

    void Work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_hasWork.wait(lock, [&] { return m_isStopping || !m_queue.empty(); });
            if (m_queue.empty()) {
                --m_working;
                m_allLeft.notify_all();
                return;
            }
            const QueuedTask task = std::move(m_queue.front());
            m_queue.pop_front();
            const bool runs = !m_processIsEnding;
            m_atWork += runs ? 1 : 0;
            lock.unlock();
            const std::exception_ptr failure = runs ? Perform(task) : ProcessEnding();
            lock.lock();
            if (runs && --m_atWork == 0)
                m_noneAtWork.notify_all();

            TaskGroup& group = *task.group;
            if (failure && !group.failure)
                group.failure = failure;
            --group.unfinished;
            if (group.tasks[task.index])
                ++group.worked;
            group.oneFinished.notify_all();
        }
    }

    static std::exception_ptr ProcessEnding() noexcept
    {
        return std::make_exception_ptr(platform::ComError{E_ABORT, L"The process is ending."});
    }

    struct Lent {
        Pool& pool;
        Recogniser* recogniser;

        ~Lent() { pool.GiveBack(recogniser); }
    };

    std::exception_ptr Perform(const QueuedTask& task) noexcept
    try {
        TaskGroup& group = *task.group;
        group.progress->ThrowIfCancelled();
        if (!group.tasks[task.index]) {
            LoadSpare(group.languages);
            return nullptr;
        }
        const Lent recogniser{*this, Take(group.languages).release()};
        // Loading may have taken a while.
        group.progress->ThrowIfCancelled();
        group.tasks[task.index](*recogniser.recogniser);
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }

    /// One of the idle recognisers for these languages, or a new one. The caller holds none, so when there are as many
    /// recognisers as threads, one of those that are idle is of other languages and makes room.
    std::unique_ptr<Recogniser> Take(const Languages& languages)
    {
        std::unique_ptr<Recogniser> unwanted;
        {
            const std::lock_guard lock(m_mutex);
            const auto found = std::ranges::find_if(
                m_idle, [&](const auto& recogniser) { return recogniser->LoadedLanguages() == languages; });
            if (found != m_idle.end()) {
                auto recogniser = std::move(*found);
                m_idle.erase(found);
                return recogniser;
            }
            if (!HasRoomForOneMore() && !m_idle.empty()) {
                unwanted = std::move(m_idle.front());
                m_idle.erase(m_idle.begin());
                --m_recognisers;
            }
            ++m_recognisers;
        }
        unwanted.reset();
        return Load(languages);
    }

    /// Counted already; uncounted again when it fails.
    std::unique_ptr<Recogniser> Load(const Languages& languages)
    try {
        auto recogniser = std::make_unique<Recogniser>(languages);
        // Loading the first one makes Tesseract's static dictionary cache, which no recogniser may outlive.
        [[maybe_unused]] static const int registered = std::atexit([] { ThePool().EndOfProcess(); });
        return recogniser;
    } catch (...) {
        const std::lock_guard lock(m_mutex);
        --m_recognisers;
        throw;
    }

    void LoadSpare(const Languages& languages)
    {
        {
            const std::lock_guard lock(m_mutex);
            if (!HasRoomForOneMore())
                return;
            ++m_recognisers;
        }
        GiveBack(Load(languages).release());
    }

    void GiveBack(Recogniser* recogniser) noexcept
    {
        std::unique_ptr<Recogniser> owned(recogniser);
        const std::lock_guard lock(m_mutex);
        try {
            m_idle.push_back(std::move(owned));
        } catch (const std::bad_alloc&) {
            --m_recognisers;
        }
    }

    /// With the mutex held. Before the threads have started, there is room for the first recogniser.
    bool HasRoomForOneMore() const { return m_recognisers < std::max<size_t>(m_threads.size(), 1); }

    /// With the mutex held; the caller destroys them once it has let go of the mutex.
    std::vector<std::unique_ptr<Recogniser>> TakeAllIdle() noexcept
    {
        m_recognisers -= m_idle.size();
        return std::exchange(m_idle, {});
    }

    std::mutex m_mutex;
    std::condition_variable m_hasWork;
    std::deque<QueuedTask> m_queue;
    std::vector<std::unique_ptr<Recogniser>> m_idle;
    /// Idle, at work or being loaded.
    size_t m_recognisers = 0;
    std::vector<std::thread> m_threads;
    /// Threads that have not left their loop yet.
    size_t m_working = 0;
    std::condition_variable m_allLeft;
    bool m_isStopping = false;
    /// Tasks that run, or recognisers being loaded for them.
    size_t m_atWork = 0;
    std::condition_variable m_noneAtWork;
    bool m_processIsEnding = false;

    /// Plain pointers, which no static destructor touches.
    static inline Pool* g_pool = nullptr;
    static inline Pool* g_forkedAway = nullptr;
};

Pool& ThePool()
{
    return Pool::ThePool();
}

} // namespace

void RunOnRecognisers(const Languages& languages, std::vector<RecognitionTask> tasks, ReadingProgress& progress,
                      int percentOnceDone)
{
    if (tasks.empty())
        return;
    auto group = std::make_shared<TaskGroup>();
    group->languages = languages;
    group->tasks = std::move(tasks);
    group->progress = &progress;
    ThePool().Run(group, percentOnceDone);
}

size_t RecogniserThreads()
{
    return ThePool().ThreadCount();
}

void StopRecognisers() noexcept
{
    ThePool().Stop();
}

} // namespace engine
