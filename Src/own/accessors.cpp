/*
 * Answers the host's questions about pages that were already read. Word, character and glyph
 * queries look into m_current, which SelectPage refills from a stored page, while picture and
 * page-size queries go through FindPage. A word index that does not fit throws inside Guarded,
 * which turns the exception into the failure answer handed to it. Returned texts point into the
 * held results, so replacing those ends their life.
 */
#include "Src/own/failure_log.h"
#include "Src/own/manager.h"

#include <stdexcept>

namespace own {
namespace {

constexpr const wchar_t* kNoText = nullptr;
constexpr RECT kNoRect = {};
constexpr uint32_t kNoGlyph = 0xFFFFFFFF;

// Throws for a bad index, so call it inside Guarded, where the exception becomes the caller's
// failure answer.
template <class Element>
const Element& At(const std::vector<Element>& list, size_t index)
{
    if (index >= list.size())
        throw std::out_of_range("invalid vector subscript");
    return list[index];
}

void WriteSize(uint32_t width, uint32_t height, uint32_t* outWidth, uint32_t* outHeight)
{
    // Both pointers are tested before the first write, so a single null pointer leaves the other
    // target untouched.
    Guarded([&] {
        Require(outWidth && outHeight, L"width or height");
        *outWidth = width;
        *outHeight = height;
    });
}

} // namespace

// The reference points into m_current.words and dies when that list is cleared or refilled.
const WordInfo& FreMgr::WordAt(size_t i) const
{
    return At(m_current.words, i);
}

bool FreMgr::SelectPage(uint32_t page)
{
    return Exclusive(L"SelectPage", false, [&] {
        // Clearing comes before the lookup, so a page that is not stored leaves no words of the
        // previous page behind.
        m_current.words.clear();
        m_current.angle = 0.0;
        const PageResult* stored = FindStoredPage(page);
        if (!stored)
            return false;
        // This is a copy, so the stored page can be selected again. Its pictures are not brought
        // over; the picture queries reach them with fromPages.
        m_current.words = stored->words;
        m_current.angle = stored->angle;
        return true;
    });
}

size_t FreMgr::GetWordCount()
{
    return m_current.words.size();
}

double FreMgr::GetSkewAngle()
{
    return m_current.angle;
}

bool FreMgr::IsRotated()
{
    return m_rotated;
}

void FreMgr::GetPageImageSize(uint32_t* width, uint32_t* height)
{
    WriteSize(m_pageImageWidth, m_pageImageHeight, width, height);
}

void FreMgr::GetPageSize(uint32_t page, uint32_t* width, uint32_t* height)
{
    // As soon as one page is stored, `page` is looked up among the stored ones. A page that is not
    // found leaves both outputs as they were.
    if (const PageResult* found = FindPage(!m_pages.empty(), page))
        WriteSize(found->width, found->height, width, height);
}

uint64_t FreMgr::GetWordCharset(size_t i)
{
    return Guarded(uint64_t{0}, [&] { return WordAt(i).charset; });
}

const wchar_t* FreMgr::GetWordText(size_t i)
{
    return Guarded(kNoText, [&] { return WordAt(i).text.c_str(); });
}

RECT FreMgr::GetWordRect(size_t i)
{
    return Guarded(kNoRect, [&] { return WordAt(i).rect; });
}

const wchar_t* FreMgr::GetWordFontName(size_t i)
{
    return Guarded(kNoText, [&] { return WordAt(i).fontName.c_str(); });
}

float FreMgr::GetWordFontSize(size_t i)
{
    return Guarded(0.0f, [&] { return WordAt(i).fontSize; });
}

bool FreMgr::IsWordUncertain(size_t i)
{
    // The fallback is true, so a word that cannot be read counts as doubtful.
    return Guarded(true, [&] { return WordAt(i).uncertain; });
}

uint8_t FreMgr::GetWordFlags(size_t i)
{
    return Guarded(uint8_t{0}, [&] { return WordAt(i).flags; });
}

uint32_t FreMgr::GetWordColor(size_t i)
{
    return Guarded(0u, [&] { return WordAt(i).color; });
}

uint32_t FreMgr::GetWordParamA(size_t i)
{
    return Guarded(0u, [&] { return WordAt(i).paramA; });
}

int FreMgr::GetWordParamB(size_t i)
{
    return Guarded(1, [&] { return WordAt(i).paramB; });
}

float FreMgr::GetWordAuxSize(size_t i)
{
    return Guarded(0.0f, [&] { return WordAt(i).auxSize; });
}

bool FreMgr::IsSeparator(size_t i)
{
    return Guarded(false, [&] { return WordAt(i).isSeparator; });
}

int FreMgr::GetSeparatorThickness(size_t i)
{
    return Guarded(-1, [&] { return WordAt(i).thickness; });
}

bool FreMgr::GetWordTextTypeFlag(size_t i)
{
    return Guarded(false, [&] { return WordAt(i).textTypeFlag; });
}

uint32_t FreMgr::GetWordRotation(size_t i)
{
    return Guarded(0u, [&] { return WordAt(i).rotation; });
}

size_t FreMgr::GetCharCount(size_t i)
{
    return Guarded(size_t{0}, [&] { return WordAt(i).chars.size(); });
}

size_t FreMgr::GetGlyphCount(size_t i)
{
    return Guarded(size_t{0}, [&] { return WordAt(i).glyphs.size(); });
}

RECT FreMgr::GetCharRect(size_t i, size_t j)
{
    return Guarded(kNoRect, [&] {
        const auto& chars = WordAt(i).chars;
        // A bad `j` is answered here without an exception, whereas a bad `i` throws in WordAt.
        return j < chars.size() ? chars[j].rect : kNoRect;
    });
}

const wchar_t* FreMgr::GetCharText(size_t i, size_t j)
{
    return Guarded(kNoText, [&] {
        const auto& chars = WordAt(i).chars;
        return j < chars.size() ? chars[j].text.c_str() : kNoText;
    });
}

uint32_t FreMgr::GetGlyphBaselineOffset(size_t i, size_t j)
{
    return Guarded(kNoGlyph, [&] {
        const auto& glyphs = WordAt(i).glyphs;
        // The cast keeps the bits of a negative offset: -3 arrives as 0xFFFFFFFD, and the host
        // gets it back by reading the value as a signed 32-bit number.
        return j < glyphs.size() ? static_cast<uint32_t>(glyphs[j].baselineOffset) : kNoGlyph;
    });
}

uint32_t FreMgr::GetGlyphPointCount(size_t i, size_t j)
{
    return Guarded(kNoGlyph, [&] {
        const auto& glyphs = WordAt(i).glyphs;
        return j < glyphs.size() ? glyphs[j].pointCount : kNoGlyph;
    });
}

void FreMgr::GetGlyphPathPoint(size_t i, size_t j, int k, float* x, float* y, uint32_t* op)
{
    Guarded([&] {
        // A negative `k` becomes a huge size_t, so the one upper-bound test in At refuses it too.
        const GlyphPoint& point = At(At(WordAt(i).glyphs, j).points, static_cast<size_t>(k));
        Require(x && y && op, L"x, y or op");
        *x = point.x;
        *y = point.y;
        *op = point.op;
    });
}

size_t FreMgr::GetPictureCount(bool fromPages, uint32_t page)
{
    const PageResult* found = FindPage(fromPages, page);
    // 0 stands both for a page that is not found and for one without pictures.
    return found ? found->pictures.size() : 0;
}

RECT FreMgr::GetPictureRect(bool fromPages, uint32_t page, size_t j)
{
    const PageResult* found = FindPage(fromPages, page);
    return Guarded(kNoRect, [&] { return found ? At(found->pictures, j).rect : kNoRect; });
}

const wchar_t* FreMgr::GetPicturePath(bool fromPages, uint32_t page, size_t j)
{
    const PageResult* found = FindPage(fromPages, page);
    // A missing page gives null quietly, and a bad `j` throws in At and gives null as well.
    return Guarded(kNoText, [&] { return found ? At(found->pictures, j).path.c_str() : kNoText; });
}

} // namespace own
