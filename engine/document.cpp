/*
 * Implements a document that gathers pages from files or from a batch, has them read and exports
 * the result. Pages from files get a loader, and Process loads their images just ahead of the
 * pipeline and unloads each once its page is read. Pages that were already processed have their
 * images stowed in a RasterStore shared by the document. Export works from the layouts and fetches
 * pixels again only when a picture is asked for.
 */
#include "engine/document.h"

#include "engine/export/export.h"
#include "engine/imaging/tones.h"
#include "engine/page_pipeline.h"
#include "engine/sources/source_file.h"
#include "platform/paths.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr int kAllPercent = 100;
/// How often the host hears of the progress, and so can cancel.
constexpr std::chrono::milliseconds kReportInterval{50};

// Without a list, all pages in order: 0, 1, 2 for a count of 3. A list keeps its order and its
// duplicates. One bad index refuses the whole list, and the caller adds its pages only after this
// returns, so none are added then.
std::vector<LONG> ChosenPages(IIntsCollection* listed, int pageCount)
{
    std::vector<LONG> indices = listed ? ValuesOf(listed) : std::vector<LONG>(pageCount);
    if (!listed)
        std::iota(indices.begin(), indices.end(), 0);
    for (const LONG index : indices)
        if (index < 0 || index >= pageCount)
            throw ComError{E_INVALIDARG, L"The source has no page with the index " + std::to_wstring(index) +
                                             L"; its last has the index " + std::to_wstring(pageCount - 1) + L"."};
    return indices;
}

ColourPixels ColourPixelsOf(const Raster& raster)
{
    const Raster colour = Converted(raster, ColourType::Colour);
    ColourPixels pixels{colour.Width(), colour.Height()};
    // Starting with a size_t keeps the product out of int, which 30,000 by 30,000 pixels would
    // overflow at 2.7 billion bytes.
    pixels.rgb.reserve(size_t{3} * pixels.width * pixels.height);
    for (int y = 0; y < pixels.height; ++y) {
        const l_uint32* row = colour.Row(y);
        // Each pixel is one 32-bit word; the cast keeps the low 8 bits after the shift, so the
        // bytes come out as red, green, blue.
        for (int x = 0; x < pixels.width; ++x)
            for (const int shift : {L_RED_SHIFT, L_GREEN_SHIFT, L_BLUE_SHIFT})
                pixels.rgb.push_back(static_cast<uint8_t>(row[x] >> shift));
    }
    return pixels;
}

class Document final : public DocumentBase {
public:
    explicit Document(std::filesystem::path tempFolder) : m_tempFolder(std::move(tempFolder)) {}

    HRESULT clearDocument() override
    {
        // Gives up just the document's own share of the store; the next processed page gets a new
        // one.
        m_store.reset();
        return DocumentBase::clearDocument();
    }

    HRESULT AddImageFileWithPassword(const wchar_t* path, const wchar_t* password, IPrepareImageMode* mode,
                                     IIntsCollection* pageIndices) override
    {
        return Call([&] {
            const PrepareSettings settings = SettingsOf(mode);
            const std::shared_ptr<SourceFile> file = OpenSourceFile(&Required(path), password ? password : L"");
            for (const LONG index : ChosenPages(pageIndices, file->PageCount())) {
                // Holds copies and a share of the file, so it can run after this call has
                // returned, and the file object lives as long as a loader needs it.
                const auto load = [file, index, settings] { return file->ReadPage(index, settings); };
                m_pages.push_back(Make<Page>(Make<ImageDocument>(load, settings)));
            }
        });
    }

    HRESULT addProcessedPage(IPage* page) override
    {
        if (const HRESULT result = DocumentBase::addProcessedPage(page); FAILED(result))
            return result;
        // Should this fail, the page keeps its place in the document, and its image stays in memory.
        return Call([&] {
            if (!m_store)
                m_store = std::make_shared<RasterStore>(m_tempFolder);
            // Relies on the base class having just put the page at the end of the list.
            ImageOf(*m_pages.back()).Stow(m_store);
        });
    }

    HRESULT Preprocess(IPagePreprocessingParams* params, IUnknown*, IUnknown*, IUnknown*) override
    {
        return Call([&] {
            const PageSettings settings = SettingsOf(params);
            ReadingProgress unwatched;
            // `get` waits at once, so the pages are done one after another, each on a thread of
            // its own. A failure is thrown on here, and the pages after it stay as they are.
            for (const auto& page : m_pages)
                std::async(std::launch::async, [&] { PreprocessPage(ImageOf(*page), settings, unwatched); }).get();
        });
    }

    HRESULT Process(IDocumentProcessingParams* params) override
    {
        return Call([&] {
            // A copy, since the host's callback may do anything.
            const std::vector<InterfacePtr<Page>> pages = m_pages;
            PagePipeline pipeline(SettingsOf(params));
            Tally tally{.all = static_cast<LONG>(pages.size())};
            // `next` counts the pages opened and `tally.done` those finished; each round fills the
            // pipeline and then finishes one page. Without pages the loop is skipped, which also
            // keeps FinishOldest from dividing by zero.
            for (LONG next = 0; tally.done < tally.all;) {
                for (; next < tally.all && !pipeline.IsFull(); ++next) {
                    ReportPageStage(next, PageStage::Opening);
                    ImageOf(*pages[next]).Load();
                    pipeline.Add(pages[next]);
                }
                FinishOldest(pipeline, tally);
            }
            // The last report in FinishOldest is made before its final wait, so it may have been
            // below 100.
            ReportProgress(kAllPercent);
        });
    }

    HRESULT Export(const wchar_t* path, FileExportFormat format, IRtfExportParams* params) override
    {
        return Call([&] {
            std::vector<ExportPage> pages;
            for (const auto& page : m_pages) {
                ImageDocument& image = ImageOf(*page);
                // The pixels were let go once the page was read, so they are read again, and let go again.
                const auto pictures = [&image](std::span<const RECT> rects) {
                    std::vector<ColourPixels> pixels;
                    const Raster whole = image.Pixels();
                    for (const RECT& rect : rects)
                        pixels.push_back(ColourPixelsOf(whole.Clipped(rect)));
                    // Comes after the loop, when the clipped parts have been copied into `pixels`.
                    image.Unload();
                    return pixels;
                };
                pages.push_back({image.Bounds().right, image.Bounds().bottom, image.Dpi(), page->layout, pictures});
            }
            ExportPages(pages, platform::NativePath(&Required(path)), format, SynthesisModeOf(params));
        });
    }

private:
    struct Tally {
        LONG all = 0;
        LONG done = 0;
        /// Never falls, although a page that had to be turned is read again.
        LONG percent = 0;
    };

    void FinishOldest(PagePipeline& pipeline, Tally& tally)
    {
        const auto reportAndWait = [&] {
            // With 4 pages, 1 of them done and a sum of 60 from the pipeline, this is (100 + 60) /
            // 4 = 40 percent.
            tally.percent = std::max(tally.percent, (tally.done * kAllPercent + pipeline.SumOfPercents()) / tally.all);
            ReportProgress(tally.percent);
            return pipeline.WaitForOldest(kReportInterval);
        };
        ReportPageStage(tally.done, PageStage::Analysis);
        // The page counts as being analysed while its percentage is 0. The second test ends the
        // loop for a page that finishes without ever showing more.
        while (pipeline.PercentOfOldest() == 0 && !reportAndWait()) {
        }
        ReportPageStage(tally.done, PageStage::Recognition);
        while (!reportAndWait()) {
        }
        ImageOf(*pipeline.TakeOldest()).Unload();
        // Pages finish in order, so the number done is also the index of this page; it goes up
        // only after the report.
        ReportPageStage(tally.done++, PageStage::Finished);
    }

    std::filesystem::path m_tempFolder;
    std::shared_ptr<RasterStore> m_store;
};

} // namespace

InterfacePtr<IDocument> MakeDocument(std::filesystem::path tempFolder)
{
    return Make<Document>(std::move(tempFolder));
}

} // namespace engine
