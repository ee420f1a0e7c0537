/*
 * Reads a folder of dumps through the engine's batch processor and stores one result per page
 * number. RecognizeFolder reports the stages around RunBatch, which sets up the engine, then pulls
 * processed pages one by one and hands each to ReadBatchPage. The position of a page in that
 * sequence links three things: its entry in g_imageFileRecords, its place in the engine document
 * and its docIndex. A cancel returns early, an engine failure throws, and pages stored before
 * either remain.
 */
#include "Src/own/failure_log.h"
#include "Src/own/image_source.h"
#include "Src/own/manager.h"
#include "Src/own/page_image.h"
#include "Src/own/paths.h"
#include "Src/own/scope_exit.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <optional>

namespace own {
namespace {

using Clock = std::chrono::steady_clock;

// A null page means that the batch is used up and ends the loop in RunBatch; a failed call throws
// instead.
InterfacePtr<IPage> NextProcessedPage(IBatchProcessor& processor)
{
    InterfacePtr<IPage> page;
    CHECK_HRESULT(L"pbatchProcessor->GetNextProcessedPage(&frPage)", processor.GetNextProcessedPage(&page));
    return page;
}

/// INT_MIN for what no int can hold, as with a page count of 0.
int PercentDone(int page, int pageCount)
{
    if (pageCount == 0)
        return INT_MIN;
    // `page` is the number from the file name, not a running count. Page 2 of 8 gives 3 / 8 * 100
    // = 37.5, sent as 37, and page 9 of 5 gives 200.
    const float percent = static_cast<float>(page + 1) / static_cast<float>(pageCount) * 100.0f;
    // The limit is 2147483648, which a float holds exactly, as it does not hold INT_MAX.
    // Converting a float beyond the range of int is undefined, hence the test first.
    return std::abs(percent) < -static_cast<float>(INT_MIN) ? static_cast<int>(percent) : INT_MIN;
}

double SecondsSince(Clock::time_point start)
{
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    return std::chrono::duration<double>(elapsed).count();
}

void LogTiming(const std::string& pageList, double totalSeconds)
{
    // printf would write the decimal point of the host's locale.
    char seconds[32] = {};
    // to_chars writes no terminator. The zeroed array and the byte held back supply it, so 1.234
    // becomes "1.234000".
    std::to_chars(seconds, seconds + sizeof seconds - 1, totalSeconds, std::chars_format::fixed, 6);
    WriteExceptionLog(("Pages " + pageList + " OCR Process Time: " + seconds + "S").c_str());
}

/// Of two dumps with one page number the first is kept. The other's page is lost to the host, so the log names it.
void LogPageClash(const std::wstring& dropped, const std::wstring& kept, int page)
{
    WriteExceptionLog(
        (L"Dump " + dropped + L" is not kept: " + kept + L" gave page " + std::to_wstring(page) + L" first").c_str());
}

} // namespace

bool FreMgr::RecognizeFolder(const std::wstring& folder, int pageCount, uint32_t /*page*/, bool withSeparators)
{
    return Exclusive(L"RecognizeFolder", false, [&] {
        m_folder = folder;
        // The chain stops at the first false. A cancel at the last stage therefore answers false
        // although the pages are stored.
        return CanReadPages() && GoesOn(L"RecognizeFolder", Stage::BatchStart) && RunBatch(pageCount, withSeparators) &&
               GoesOn(L"RecognizeFolder", Stage::Finished);
    });
}

bool FreMgr::RunBatch(int pageCount, bool withSeparators)
{
    // Being declared first, this runs last, after the page, the processor and the image source
    // have been released.
    const ScopeExit forgetRecords([] { g_imageFileRecords->clear(); });
    const InterfacePtr<IImageSource> imageSource = new CImageSource(m_folder, m_correctSkew);
    InterfacePtr<IBatchProcessor> processor;
    CHECK_HRESULT(L"pEngine->CreateBatchProcessor(&pbatchProcessor)", pEngine->CreateBatchProcessor(&processor));
    Require(processor, L"pbatchProcessor");

    const auto mode = MakePrepareMode(BatchPrepareSettings(m_correctSkew));
    const auto pageParams = Take(m_pDocProcessParams, &IDocumentProcessingParams::get_PageProcessingParams);
    ConfigurePageProcessingParams(pageParams);
    // The old pages go only now, so a failure in the steps above leaves the previous batch
    // selectable.
    m_pages.clear();
    // While this flag is true, docIndex is the page's position in the engine document. It starts
    // as the outcome of emptying the document, since leftover pages would shift the positions.
    m_documentHoldsBatch = ClearDocument();
    if (!GoesOn(L"RecognizeFolder", Stage::Preparing))
        return false;

    const Clock::time_point start = Clock::now();
    CHECK_HRESULT(L"pbatchProcessor->Start(imageSource, 0, pPrepareImgMode, pPageProcessingParams, 0)",
                  processor->Start(imageSource, nullptr, mode, pageParams, nullptr));
    // The first page is fetched ahead of the loop so that its stage can be reported before any
    // reading. An empty folder gives null here and skips the loop.
    InterfacePtr<IPage> frPage = NextProcessedPage(*processor);
    if (!GoesOn(L"RecognizeFolder", Stage::FirstBatchPage))
        return false;

    std::string pageList;
    for (size_t index = 0; frPage; ++index) {
        const std::optional<int> page = ReadBatchPage(*frPage, index, withSeparators);
        if (!page)
            return false;
        frPage = NextProcessedPage(*processor);
        // No cancel is taken from this report; ReadBatchPage asks the host before and after it
        // reads a page.
        ReportStage(Stage::BatchPageRead, PercentDone(*page, pageCount));
        pageList += std::to_string(*page + 1) + ' ';
    }

    if (m_logTiming) {
        // The total grows over successive batches, but only by those that finish while timing is
        // on.
        m_totalSeconds += SecondsSince(start);
        LogTiming(pageList, m_totalSeconds);
    }
    return true;
}

/// Reads the page that came from the `index`-th image and stores it under its number, which it answers. None when the
/// host cancels.
std::optional<int> FreMgr::ReadBatchPage(IPage& frPage, size_t index, bool withSeparators)
{
    m_current.words.clear();
    CHECK_HRESULT(L"frPage->Synthesize(0)", frPage.Synthesize(nullptr));
    if (!GoesOn(L"RecognizeFolder", Stage::BatchPageRead))
        return std::nullopt;

    // Indexing a vector past its end is undefined, so a surplus page must fail before the record
    // is used.
    if (index >= g_imageFileRecords->size())
        throw std::wstring(L"the batch processor handed back more pages than it was given");
    const int page = PageNumberFromFileName((*g_imageFileRecords)[index].name.c_str());
    m_current.angle = BatchPageAngle(page, (*g_imageFileRecords)[index].skewSlope);
    m_lastPage = static_cast<uint32_t>(page);
    ReadCurrentPage(&frPage, withSeparators);
    m_current.docIndex = static_cast<int32_t>(index);

    // A page that the document does not take would shift the index of every later one.
    if (FAILED(m_pFrDoc->addProcessedPage(&frPage)))
        m_documentHoldsBatch = false;
    // A cancel here drops the page just read: it is not yet in m_pages.
    if (!GoesOn(L"RecognizeFolder", Stage::BatchPageRead))
        return std::nullopt;

    // try_emplace leaves an existing entry alone. If "7.txt" and "07.txt" both yield page 7, the
    // later result is not stored, and the first one's docIndex leads back to its file name for the
    // log.
    if (const auto [stored, isNew] = m_pages.try_emplace(page, m_current); !isNew)
        LogPageClash((*g_imageFileRecords)[index].name,
                     (*g_imageFileRecords)[static_cast<size_t>(stored->second.docIndex)].name, page);
    return page;
}

double FreMgr::BatchPageAngle(int page, double skewSlope) const
{
    constexpr double kStraightDegrees = 1e-8;
    if (!m_correctSkew)
        return 0.0;
    const double angle = SkewDegrees(skewSlope);
    double newAngle = 0.0;
    // The host is asked only about a measurably skewed page and only if it set a callback. Its
    // angle counts when it returns true; otherwise the engine's angle stands.
    return std::abs(angle) > kStraightDegrees && m_skewFn && m_skewFn(m_skewCtx, page, &newAngle) ? newAngle : angle;
}

} // namespace own
