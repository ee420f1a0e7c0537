#include "engine/reading/recogniser_pool.h"
#include "tests/support/process_limits.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using namespace testing;

const Languages kEnglish = ParseLanguages(L"English");

/// Which recogniser each task ran on, and how many ran at one time.
class Watch {
public:
    RecognitionTask Task()
    {
        return [this](Recogniser& recogniser) {
            {
                const std::lock_guard lock(m_mutex);
                EXPECT_EQ(m_busy[&recogniser]++, 0) << "A recogniser is used by two tasks at once";
                m_mostAtOnce = std::max(m_mostAtOnce, ++m_running);
                ++m_done;
            }
            std::this_thread::sleep_for(20ms);
            const std::lock_guard lock(m_mutex);
            --m_busy[&recogniser];
            --m_running;
        };
    }

    size_t Recognisers() const { return m_busy.size(); }
    int MostAtOnce() const { return m_mostAtOnce; }
    int Done() const { return m_done; }

private:
    std::mutex m_mutex;
    std::map<const Recogniser*, int> m_busy;
    int m_running = 0;
    int m_mostAtOnce = 0;
    int m_done = 0;
};

class RecogniserPool : public Test {
protected:
    RecogniserPool() { SilenceRecognisers(); }
    ~RecogniserPool() override { StopRecognisers(); }

    // Each case loads a recogniser for every thread anew, which under wine takes a minute on a machine of many cores;
    // four threads show the same.
    const test::CoreLimit m_fewCores{4};
};

TEST_F(RecogniserPool, RunsTasksFromSeveralCallersSideBySideOnNoMoreRecognisersThanThreads)
{
    const size_t threads = RecogniserThreads();
    const auto many = static_cast<int>(4 * threads);
    Watch watch;
    const auto runMany = [&](ReadingProgress& progress) {
        std::vector<RecognitionTask> tasks;
        for (int i = 0; i < many; ++i)
            tasks.push_back(watch.Task());
        RunOnRecognisers(kEnglish, std::move(tasks), progress, 100);
    };

    ReadingProgress first, second;
    std::thread other([&] { runMany(second); });
    runMany(first);
    other.join();

    EXPECT_EQ(watch.Done(), 2 * many);
    EXPECT_LE(watch.Recognisers(), threads);
    EXPECT_LE(watch.MostAtOnce(), static_cast<int>(threads));
    if (threads > 1) {
        EXPECT_GT(watch.MostAtOnce(), 1);
    }
    EXPECT_EQ(first.percent, 100);
    EXPECT_EQ(second.percent, 100);
}

TEST_F(RecogniserPool, StartsNoTaskOnceCancelledAndWaitsForThoseThatRun)
{
    // With a recogniser ready on every thread, the first task starts at once.
    ReadingProgress progress;
    RunOnRecognisers(kEnglish, std::vector<RecognitionTask>(RecogniserThreads()), progress, 100);

    std::atomic<int> ran = 0;
    std::atomic<int> running = 0;
    const auto work = [&](std::chrono::milliseconds time) {
        ++running;
        std::this_thread::sleep_for(time);
        ++ran;
        --running;
    };
    std::vector<RecognitionTask> tasks;
    tasks.emplace_back([&](Recogniser&) {
        progress.isCancelled = true;
        work(100ms);
    });
    const size_t all = 20 * RecogniserThreads();
    while (tasks.size() < all)
        tasks.emplace_back([&](Recogniser&) { work(20ms); });

    try {
        RunOnRecognisers(kEnglish, std::move(tasks), progress, 100);
        ADD_FAILURE() << "The cancel was not heeded";
    } catch (const ComError& error) {
        EXPECT_EQ(error.result, E_ABORT);
    }
    EXPECT_EQ(running, 0);
    EXPECT_LT(ran, static_cast<int>(all) / 2);

    // Nothing starts when the cancel comes first, and the next caller is served as before.
    EXPECT_THROW(RunOnRecognisers(kEnglish, {[&](Recogniser&) { ADD_FAILURE(); }}, progress, 100), ComError);
    ReadingProgress next;
    EXPECT_NO_THROW(RunOnRecognisers(kEnglish, {[&](Recogniser&) { ++ran; }}, next, 100));
}

/// Windows ends every thread under the lock that it holds while it unloads a library, and a host that unloads ours
/// without DestroyInstance has the engine stopped there. Here a thread's end waits for a lock that the caller holds.
TEST_F(RecogniserPool, StopsWithoutWaitingForItsThreadsToBeGone)
{
    if (LIBRARIES_ARE_STATIC)
        GTEST_SKIP() << "MinGW's threading runtime, linked into the program, holds a lock of its own while a thread's "
                        "thread_local objects end, and starting or detaching a thread waits for it";
    static std::mutex ending;
    struct HeldAtItsEnd {
        ~HeldAtItsEnd() { const std::lock_guard lock(ending); }
    };
    std::unique_lock holding(ending);
    ReadingProgress progress;
    RunOnRecognisers(kEnglish, {[](Recogniser&) { [[maybe_unused]] thread_local const HeldAtItsEnd held; }}, progress,
                     100);

    auto stopping = std::async(std::launch::async, StopRecognisers);
    const bool stopped = stopping.wait_for(10s) == std::future_status::ready;
    holding.unlock();
    EXPECT_TRUE(stopped) << "Stopping waited for a thread that could not end";

    // The next task starts the threads again.
    bool ran = false;
    RunOnRecognisers(kEnglish, {[&](Recogniser&) { ran = true; }}, progress, 100);
    EXPECT_TRUE(ran);
}

TEST_F(RecogniserPool, GivesEachTaskARecogniserOfItsLanguagesAndReportsThoseThatAreMissing)
{
    const Languages german = ParseLanguages(L"German");
    ReadingProgress progress;
    try {
        RunOnRecognisers(german, {[](Recogniser&) {}}, progress, 100);
        GTEST_SKIP() << "German is installed";
    } catch (const ComError& error) {
        EXPECT_THAT(error.description, HasSubstr(L"\"German\" is not installed"));
    }

    std::atomic<int> english = 0;
    std::vector<RecognitionTask> tasks;
    for (int i = 0; i < 20; ++i)
        tasks.emplace_back([&](Recogniser& recogniser) {
            EXPECT_EQ(recogniser.LoadedLanguages(), kEnglish);
            ++english;
        });
    std::thread other([&] {
        ReadingProgress own;
        EXPECT_THROW(RunOnRecognisers(german, {[](Recogniser&) { ADD_FAILURE(); }}, own, 100), ComError);
    });
    RunOnRecognisers(kEnglish, std::move(tasks), progress, 100);
    other.join();
    EXPECT_EQ(english, 20);
}

TEST_F(RecogniserPool, HasOneThreadForEachCoreThatTheProcessMayRunOn)
{
    const auto onTwoCores = [] {
        const test::CoreLimit twoCores(2);
        std::exit(twoCores.Holds() && RecogniserThreads() == 2 ? 0 : 1);
    };
    EXPECT_EXIT(onTwoCores(), ExitedWithCode(0), Eq(""));
}

} // namespace
} // namespace engine
