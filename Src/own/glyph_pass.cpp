#include "Src/own/glyph_pass.h"

#include "Src/own/failure_log.h"

#include <algorithm>

namespace own {
namespace {

namespace ocr = framework::core::ocr;

using ImagePtr = std::unique_ptr<ocr::IOCR_Image, ocr::COCR_ReleaseDeleter<ocr::IOCR_Image>>;

template <class Number>
void LogWithNumber(const wchar_t* message, Number number) noexcept
{
    Guarded([&] { WriteExceptionLog((message + std::to_wstring(number)).c_str()); });
}

std::vector<GlyphPoint> PointsOf(ocr::IOCR_PathData& path)
{
    const auto count = static_cast<int>(path.GetCount());
    std::vector<GlyphPoint> points;
    points.reserve(count);
    for (int index = 0; index < count; ++index)
        points.push_back({path.GetOperator(index), path.GetX(index), path.GetY(index)});
    return points;
}

GlyphInfo GlyphTask(const GlyphJob& job, uint32_t page)
{
    std::vector<GlyphPoint> points = ConvertImageToPath(job.bitmap.Get(), job.keepBits, page);
    return {static_cast<uint32_t>(points.size()), std::move(points), job.baselineOffset};
}

} // namespace

LentBitmap::LentBitmap(InterfacePtr<IImageHandle> handle)
    : m_handle(std::move(handle)), m_pBitmap(Read(m_handle, &IImageHandle::getBitmap))
{}

LentBitmap::~LentBitmap()
{
    if (!m_handle || !m_pBitmap)
        return;
    HBITMAP returned = m_pBitmap;
    m_handle->returnBitmap(&returned);
    if (!DeleteObject(m_pBitmap))
        LogWithNumber(L"Failed to delete pBitmap object, error code: ", GetLastError());
    if (const HRESULT result = m_handle->closeHandle(); result != S_OK)
        LogWithNumber(L"Failed to close iter.m_handle object, HRESULT: ", result);
}

std::vector<GlyphPoint> ConvertImageToPath(HBITMAP bitmap, bool keepBits, uint32_t page)
{
    BITMAP description{};
    if (!GetObjectW(bitmap, sizeof description, &description) || !description.bmBits)
        return {};
    auto* bytes = static_cast<unsigned char*>(description.bmBits);
    const size_t size = static_cast<size_t>(description.bmHeight) * description.bmWidthBytes;

    // The engine's 1-bit bitmaps hold black as a clear bit; the vectoriser traces set bits.
    std::vector<unsigned char> inverted;
    if (description.bmBitsPixel == 1 && !keepBits) {
        // Only this glyph goes without an outline: the paragraph's other words need not be lost with it.
        try {
            inverted.resize(size);
        } catch (const std::bad_alloc&) {
            LogWithNumber(L"Warning: there is no memory to invert a glyph bitmap, which has no outline. Page: ",
                          page + 1);
            return {};
        }
        std::transform(bytes, bytes + size, inverted.begin(), std::bit_not<unsigned char>());
        bytes = inverted.data();
    }

    const bool rowsAligned4 = description.bmWidthBytes % 4 == 0;
    const ImagePtr image(ocr::IOCR_Image::Create(bytes, size, description.bmWidth, description.bmHeight, 1,
                                                 description.bmBitsPixel, rowsAligned4, false));
    const ocr::PathHolder path = image->GetPathData();
    if (!path) {
        LogWithNumber(L"Warning:Convert image to path, the number of paths is zero.Page:", page + 1);
        return {};
    }
    return PointsOf(*path);
}

void GlyphOutliner::Start(std::vector<GlyphJob>& jobs, size_t word)
{
    Word& started = m_words.emplace_back(Word{word, std::move(jobs), platform::TaskBatch<GlyphInfo>(m_pool)});
    jobs.clear();
    try {
        for (const GlyphJob& job : started.jobs)
            started.glyphs.Submit([&job, page = m_page] { return GlyphTask(job, page); });
    } catch (...) {
        m_words.pop_back();
        throw;
    }
}

std::exception_ptr GlyphOutliner::Finish(std::vector<WordInfo>& words) noexcept
{
    std::exception_ptr failure;
    size_t firstLost = words.size();
    for (Word& word : m_words) {
        word.glyphs.Wait();
        // A word that failed before it was listed has no place to lose.
        if (failure || word.index >= words.size())
            continue;
        try {
            std::ranges::move(word.glyphs.Results(), std::back_inserter(words[word.index].glyphs));
        } catch (...) {
            failure = std::current_exception();
            firstLost = word.index;
        }
    }
    m_words.clear();
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(firstLost), words.end());
    return failure;
}

} // namespace own
