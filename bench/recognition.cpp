// Recognition of A4 pages through getInstance, against the tesseract command.
// Run it on an idle machine: under load the command's OpenMP threads wait for each other, and it takes many minutes.

#include "bench/ratios.h"
#include "tests/engine/canvas.h"
#include "tests/support/files.h"
#include "tests/support/programs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <thread>

namespace {

using namespace test;

constexpr int kBatchPages = 16;
constexpr int kLongBatchPages = 64;
constexpr uint32_t kWordsOnly = 2;
constexpr uint32_t kWithOutlines = 1;

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "%s failed\n", what);
        std::exit(1);
    }
}

Canvas A4Page(int number)
{
    return Canvas(RenderPage(SampleProse(900, number + 1)).image);
}

/// The first page under light that falls across it from full to a quarter.
HostBitmap UnevenlyLitPage()
{
    Canvas page = A4Page(0);
    page.Light([](double x, double) { return 1 - 0.75 * x; });
    return page.Bitmap();
}

/// The first page with a shadow along its fold.
HostBitmap ShadowedPage()
{
    Canvas page = A4Page(0);
    page.Light([](double x, double) { return 1 - 0.65 * std::exp(-std::pow((x - 0.5) / 0.08, 2)); });
    return page.Bitmap();
}

/// Dumps for us and PNG files for the command, of the same colour pages.
class Pages {
public:
    Pages()
    {
        std::string list;
        for (int number = 0; number < kBatchPages; ++number) {
            const Canvas page = A4Page(number);
            page.Bitmap().WriteDump(Dump(number));
            const std::string png = m_folder / (std::to_string(number) + ".png");
            Require(pixWrite(png.c_str(), page.ToPix(PixelFormat::Colour).get(), IFF_PNG) == 0, "Writing a page");
            list += png + "\n";
        }
        WriteFile(m_folder / "all.list", list);
    }

    void RunCommand(const char* input) const
    {
        Require(RunProgram({"/usr/bin/env", "tesseract", m_folder / input, "-"}).exitCode == 0,
                "The tesseract command");
    }

    /// How users batch the command: one single-threaded process for each core, each on a page of its own.
    void RunCommandPerCore() const
    {
        const std::string cores = std::to_string(std::max(1U, std::thread::hardware_concurrency()));
        Require(RunProgram({"/usr/bin/env", "OMP_THREAD_LIMIT=1", "xargs", "-a", m_folder / "all.list", "-P", cores,
                            "-I{}", "tesseract", "{}", "-"})
                        .exitCode == 0,
                "The tesseract command on every core");
    }

    /// Like the command, this starts from nothing each time; and so does the next.
    void RecogniseFirst(uint32_t mode) const { Recognise(m_first, mode); }

    static void Recognise(const HostBitmap& page, uint32_t mode = kWordsOnly)
    {
        const ZQImage image = page.Image();
        vek::IFreMgr* ocr = getInstance();
        ocr->SetExtractMode(mode);
        Require(ocr->RecognizePage(&image, 0, false) && ocr->GetWordCount() > 0, "RecognizePage");
        ocr->DestroyInstance();
    }

    void RecogniseAll(int count) const
    {
        vek::IFreMgr* ocr = getInstance();
        Require(ocr->RecognizeFolder((m_folder / "").wstring(), count, 0, false) && ocr->SelectPage(count - 1),
                "RecognizeFolder");
        ocr->DestroyInstance();
    }

    /// The seconds from a cancel in mid-page until RecognizePage returns.
    double TimeToCancel() const
    {
        using Clock = std::chrono::steady_clock;
        Clock::time_point cancelled;
        const auto cancelOnceReading = [](void* time, int, int percent) {
            *static_cast<Clock::time_point*>(time) = Clock::now();
            return percent <= 0;
        };
        const ZQImage image = m_first.Image();
        getInstance()->SetProgressCallback(cancelOnceReading, &cancelled);
        Require(!getInstance()->RecognizePage(&image, 0, false), "Cancelling");
        return std::chrono::duration<double>(Clock::now() - cancelled).count();
    }

    void Lengthen(int count) const
    {
        for (int number = kBatchPages; number < count; ++number)
            std::filesystem::create_hard_link(Dump(number % kBatchPages), Dump(number));
    }

private:
    std::filesystem::path Dump(int number) const { return m_folder / (std::to_string(number) + ".txt"); }

    TempFolder m_folder;
    HostBitmap m_first = A4Page(0).Bitmap();
};

long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void PrintPeakMemory(int pages)
{
    std::printf("  peak memory after a batch of %d pages: %ld MB\n", pages, PeakMegabytes());
}

} // namespace

int main(int argc, char** argv)
{
    const Pages pages;
    const HostBitmap unevenlyLit = UnevenlyLitPage();
    const HostBitmap shadowed = ShadowedPage();
    // What the host itself took: the page images that it made.
    const long hostsOwn = PeakMegabytes();
    const auto wordsOnly = [&] { pages.RecogniseFirst(kWordsOnly); };
    const std::vector<bench::Comparison> comparisons = {
        {"one page", wordsOnly, [&] { pages.RunCommand("0.png"); }},
        {"one page under light falling across it, against it evenly lit", [&] { Pages::Recognise(unevenlyLit); },
         wordsOnly},
        {"one page with a shadowed fold, against it evenly lit", [&] { Pages::Recognise(shadowed); }, wordsOnly},
        {"one page with outlines, against ours without", [&] { pages.RecogniseFirst(kWithOutlines); }, wordsOnly},
        {"a batch of 16 pages", [&] { pages.RecogniseAll(kBatchPages); }, [&] { pages.RunCommand("all.list"); }},
        {"a batch of 16 pages, against one single-threaded command per core", [&] { pages.RecogniseAll(kBatchPages); },
         [&] { pages.RunCommandPerCore(); }},
    };
    if (const int failure =
            bench::RunComparisons(argc, argv, "Recognition against tesseract", comparisons, {.repetitions = 2}))
        return failure;

    std::printf("  a cancel takes %.2f s\n", pages.TimeToCancel());
    std::printf("  peak memory before reading: %ld MB\n", hostsOwn);
    PrintPeakMemory(kBatchPages);
    pages.Lengthen(kLongBatchPages);
    pages.RecogniseAll(kLongBatchPages);
    PrintPeakMemory(kLongBatchPages);
    return 0;
}
