/*
 * Checks that the engine survives the ways in which a host can end: leaving without
 * DestroyInstance, exiting during a read, ending a thread inside a callback, or forking. Where a
 * process has to exit, the work runs in a lambda under EXPECT_EXIT, in a child process that
 * reports by its exit code and must leave its error output empty. A separate test repeats
 * recognition, conversion and DestroyInstance and watches the heap.
 */
#include "tests/engine/engine_fixture.h"
#include "tests/support/process_limits.h"

#include <pthread.h>

#include <atomic>
#include <functional>
#include <thread>

namespace test {
namespace {

using namespace testing;

class Lifetime : public EngineTest {};

/// Runs the work on a POSIX thread of the host's own, and waits for that thread to end.
void OnHostThread(std::function<void()> work)
{
    pthread_t thread{};
    // A failed assertion returns from this function alone, so the join below is reached only with
    // a thread that was started.
    ASSERT_EQ(pthread_create(
                  &thread, nullptr,
                  [](void* routine) -> void* {
                      (*static_cast<std::function<void()>*>(routine))();
                      // Not reached when the work ends its own thread.
                      return nullptr;
                  },
                  &work),
              0);
    // The thread uses `work` through a pointer to this function's parameter, so the function may
    // not return before the thread has ended.
    pthread_join(thread, nullptr);
}

TEST_F(Lifetime, TwentyRoundsWorkAndMemoryStopsGrowing)
{
    // Each round loads a recogniser for each core anew; a few are as good a test and take much less time.
    const CoreLimit fewCores(2);
    constexpr uint32_t kFormats = 7;
    const Canvas page(Line(L"Round and round again"));
    ASSERT_EQ(pixWrite((m_folder / "page.png").string().c_str(), page.ToPix(PixelFormat::Gray).get(), IFF_PNG), 0);

    size_t afterEachFormat = 0;
    for (uint32_t round = 0; round < 20; ++round) {
        // Rounds 0 to 6 have used each of the seven formats once, so whatever is allocated on
        // first use is already in this figure. The 13 rounds that follow may add less than 100'000
        // to it.
        if (round == kFormats)
            afterEachFormat = HeapInUse();
        ASSERT_TRUE(Recognize(page));
        ASSERT_THAT(Words(), ElementsAre(L"Round", L"and", L"round", L"again"));
        ASSERT_TRUE(
            Ocr().ConvertFile(round % kFormats, nullptr, 0, Path("page.png").c_str(), Path("out").c_str(), nullptr));
        // The instance is given up in each round, so the next one has to start afresh.
        Ocr().DestroyInstance();
    }
    EXPECT_LT(HeapInUse(), afterEachFormat + 100'000);
    EXPECT_THAT(m_log.Take(), IsEmpty());
}

TEST_F(Lifetime, AHostMayExitWithoutDestroyInstance)
{
    // The exit code carries the result out of the child process: 0 if the page was read, 1 if not.
    const auto recogniseAndExit = [] { std::exit(Recognize(Canvas(Line(L"Leaving in a hurry"))) ? 0 : 1); };
    EXPECT_EXIT(recogniseAndExit(), ExitedWithCode(0), Eq(""));
}

/// A desktop host that is closed while it reads a page in the background.
TEST_F(Lifetime, AHostMayExitWhileAnotherOfItsThreadsReadsAPage)
{
    const TextPage page = SmallPage();
    const HostBitmap bitmap = Canvas(page.image).Bitmap();
    const ZQImage image = bitmap.Image();
    const auto exitWhileReading = [&] {
        // The callback captures nothing, so that it can be passed as a plain function; the flag it
        // sets must therefore be static. It is atomic because two threads use it.
        static std::atomic<bool> recognising = false;
        Ocr().SetProgressCallback(
            [](void*, int stage, int) {
                if (stage == 3)
                    recognising = true;
                return true;
            },
            nullptr);
        // The thread borrows `image` by reference, which holds because this lambda never returns:
        // the process exits from inside it.
        std::thread reading([&] { Ocr().RecognizePage(&image, 0, true); });
        reading.detach();
        // Exit has to wait until the reader has reported stage 3, or the process might end before
        // the reading had begun.
        while (!recognising)
            std::this_thread::yield();
        std::exit(0);
    };
    // The point that the reader has reached at the exit differs from run to run, so the test is
    // repeated.
    for (int round = 0; round < 3; ++round)
        EXPECT_EXIT(exitWhileReading(), ExitedWithCode(0), Eq("")) << "round " << round;
}

TEST_F(Lifetime, AHostsThreadMayEndInsideACallbackAndTheManagerServesTheNext)
{
    if (!HasPosixProcesses())
        GTEST_SKIP() << "Here no thread ends by unwinding its stack";
    const Canvas page(Line(L"Ended in the middle"));
    std::filesystem::create_directory(m_folder / "batch");
    page.Bitmap().WriteDump(m_folder / "batch" / "0.txt");
    page.Bitmap().WriteDump(m_folder / "batch" / "1.txt");

    struct Ending {
        const char* name;
        bool batch;
        int stage;
        bool cancel = false;
    };
    // Not const, because the address of a case goes to the callback as a plain `void*`.
    Ending cases[] = {
        {"pthread_exit before a page is opened", false, 2},
        {"pthread_cancel before a page is opened", false, 2, true},
        {"pthread_exit while the engine processes the page", false, 3},
        {"pthread_cancel while the engine processes the page", false, 3, true},
        {"pthread_exit as a batch starts", true, 1},
        {"pthread_cancel while a batch page is read", true, 4, true},
    };
    for (Ending& ending : cases) {
        SCOPED_TRACE(ending.name);
        const auto endInCallback = [&] {
            Ocr().SetProgressCallback(
                [](void* context, int stage, int) {
                    const auto& chosen = *static_cast<const Ending*>(context);
                    // At other stages the callback lets the work go on.
                    if (stage != chosen.stage)
                        return true;
                    // Ends the thread from within the callback, unwinding the engine's frames that
                    // called it.
                    if (!chosen.cancel)
                        pthread_exit(nullptr);
                    // Cancelling only leaves a request with the thread; by default it is acted on
                    // at a cancellation point, which the next line provides.
                    pthread_cancel(pthread_self());
                    pthread_testcancel();
                    return true;
                },
                &ending);
            // The work gets a thread of its own, so that the child process outlives it and can try
            // the engine again.
            OnHostThread([&] {
                if (ending.batch)
                    Ocr().RecognizeFolder(Path("batch/"), 2, 0, false);
                else
                    Recognize(page);
            });
            // Without this the check below would run the callback on the child's own thread and
            // end that one too.
            Ocr().SetProgressCallback(nullptr, nullptr);
            const bool servesTheNext =
                Recognize(page) && Words() == std::vector<std::wstring>{L"Ended", L"in", L"the", L"middle"};
            std::exit(servesTheNext ? 0 : 1);
        };
        EXPECT_EXIT(endInCallback(), ExitedWithCode(0), Eq(""));
    }
}

/// As Python's multiprocessing does by default on Linux.
TEST_F(Lifetime, AForkedChildReadsPagesOnThreadsOfItsOwn)
{
    if (!HasPosixProcesses())
        GTEST_SKIP() << "Here no process forks";
#ifdef __SANITIZE_THREAD__
    // The thread sanitizer does not follow a process that forks while it has threads: in the child it still counts the
    // parent's threads as running, and stops the child at its first thread ("starting new threads after multi-threaded
    // fork is not supported"; let go on, at the first thread that gets the stack of one of the parent's, "dup thread
    // with used id"). That is this case itself, so it runs in the other builds.
    GTEST_SKIP() << "The thread sanitizer does not support threads in the child of a process that has threads";
#endif
    const Canvas page(Line(L"Forked and read again"));
    // The parent reads a page first, so the fork happens with the engine already in use. The child
    // gets a copy of that memory, but of the threads only the one that forked.
    ASSERT_TRUE(Recognize(page));
    const auto readInChild = [&] {
        // The conditional binds weaker than `&&`: the result is 0 only if the page was read and
        // its words are right.
        return Recognize(page) && Words() == std::vector<std::wstring>{L"Forked", L"and", L"read", L"again"} ? 0 : 1;
    };
    EXPECT_EQ(ExitCodeOfForkedChild(readInChild, std::chrono::seconds(60)), 0);
    // And the parent goes on as before.
    ASSERT_TRUE(Recognize(page));
    EXPECT_THAT(Words(), ElementsAre(L"Forked", L"and", L"read", L"again"));
}

/// Whatever an operation leaves the engine holding, it must still be let go of once the process has begun to end.
TEST_F(Lifetime, AHostMayExitWithoutDestroyInstanceAfterAnyOperation)
{
    const Canvas page(Line(L"Leaving in a hurry"));
    const HostBitmap bitmap = page.Bitmap();
    const ZQImage image = bitmap.Image();
    PIXA* pages = pixaCreate(1);
    // L_COPY gives the array a copy of its own, as the image made here is gone after this
    // statement.
    pixaAddPix(pages, page.ToPix(PixelFormat::Gray).get(), L_COPY);
    ASSERT_EQ(pixaConvertToPdf(pages, 300, 1, L_FLATE_ENCODE, 0, "", (m_folder / "page.pdf").string().c_str()), 0);
    pixaDestroy(&pages);
    std::filesystem::create_directory(m_folder / "batch");
    bitmap.WriteDump(m_folder / "batch" / "0.txt");

    // The folder "missing" is not created, so nothing can be written to this path.
    const std::wstring missing = Path("missing/out");
    // The result is ignored here and in the cases below: only the exit afterwards is judged.
    const auto convertTo = [&](const std::wstring& destination) {
        Ocr().ConvertFile(0, nullptr, 0, Path("page.pdf").c_str(), destination.c_str(), nullptr);
    };
    const auto saveImages = [&](const std::wstring& background, bool fromPages) {
        uint32_t type = 0;
        double scale = 0.0;
        Ocr().SavePageImages(0, fromPages, &type, &scale, background.c_str());
    };
    // Most cases begin with a conversion that fails and then use other operations, so that these
    // meet whatever the failure left in the engine.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a conversion", [&] { convertTo(Path("out.html")); }},
        {"a conversion into a missing folder", [&] { convertTo(missing); }},
        {"a conversion onto a full disk", [&] { convertTo(L"/dev/full"); }},
        {"a failed conversion and skew measures",
         [&] {
             convertTo(missing);
             Ocr().DetectSkewAngle(&image);
             Ocr().DetectSkewAngle(nullptr);
         }},
        {"a failed conversion and preprocessing",
         [&] {
             convertTo(missing);
             Ocr().PreprocessImage(&image, Path("out.bmp").c_str());
         }},
        {"a failed conversion and failed preprocessing",
         [&] {
             convertTo(missing);
             Ocr().PreprocessImage(&image, missing.c_str());
         }},
        {"a failed conversion and recognitions",
         [&] {
             convertTo(missing);
             // A call without an image comes before the real one, which then follows a refused
             // request.
             Ocr().RecognizePage(nullptr, 0, false);
             Ocr().RecognizePage(&image, 0, false);
         }},
        {"a failed conversion, a recognition and its exports",
         [&] {
             convertTo(missing);
             Ocr().RecognizePage(&image, 0, false);
             saveImages(Path("background.bmp"), false);
             RECT rect = {0, 0, 100, 100};
             Ocr().ClipPageImage(Path("clip.bmp").c_str(), &rect);
         }},
        {"a failed conversion, a recognition and exports that fail",
         [&] {
             convertTo(missing);
             Ocr().RecognizePage(&image, 0, false);
             saveImages(missing, false);
             RECT rect = {0, 0, 100, 100};
             Ocr().ClipPageImage(missing.c_str(), &rect);
         }},
        {"a failed conversion, a batch and exports that fail",
         [&] {
             convertTo(missing);
             Ocr().RecognizeFolder(Path("batch/"), 1, 0, false);
             saveImages(missing, true);
         }},
    };
    for (const auto& [name, operations] : cases) {
        SCOPED_TRACE(name);
        // Each case runs in its own child process, so nothing that one leaves behind reaches the
        // next.
        const auto operateAndExit = [&] {
            operations();
            std::exit(0);
        };
        EXPECT_EXIT(operateAndExit(), ExitedWithCode(0), Eq(""));
    }
}

} // namespace
} // namespace test
