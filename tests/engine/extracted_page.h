/*
 * Rebuilds the recognised page as gray pixels from its glyph outlines, so that it can be compared
 * with what was drawn. DrawnGlyphs walks the words and their glyphs, FilledGlyph fills one outline
 * at the size of its rectangle, and CountDifferences compares two bitmaps. The glyphs come from
 * the shared instance, so a page must have been recognised first.
 */
#pragma once

// What a page gives back when the extraction mode asks for outlines and painting.

#include "tests/engine/engine_fixture.h"
#include "tests/support/outlines.h"

namespace test {

inline GrayBitmap FilledGlyph(size_t i, size_t j, const RECT& rect)
{
    vek::IFreMgr& ocr = *getInstance();
    std::vector<OutlinePoint> points(ocr.GetGlyphPointCount(i, j));
    int k = 0;
    for (OutlinePoint& point : points)
        ocr.GetGlyphPathPoint(i, j, k++, &point.x, &point.y, &point.op);
    return FillOutlines(points, rect.right - rect.left, rect.bottom - rect.top);
}

/// The current page, drawn from its glyph outlines.
inline GrayBitmap DrawnGlyphs(const Canvas& sameSize)
{
    vek::IFreMgr& ocr = *getInstance();
    // Glyphs are merged by a bitwise and, which can only clear bits, so overlapping rectangles
    // keep each other's ink.
    GrayBitmap page = Canvas(sameSize.Width(), sameSize.Height()).Gray();
    for (size_t i = 0; i < ocr.GetWordCount(); ++i) {
        for (size_t j = 0; j < ocr.GetGlyphCount(i); ++j) {
            const RECT rect = ocr.GetCharRect(i, j);
            const GrayBitmap glyph = FilledGlyph(i, j, rect);
            for (int y = 0; y < glyph.height; ++y)
                for (int x = 0; x < glyph.width; ++x)
                    page.At(rect.left + x, rect.top + y) &= glyph.At(x, y);
        }
    }
    return page;
}

// A pixel counts from a difference of 33 gray levels on; `b` must have at least as many pixels as
// `a`, or at() throws.
inline int CountDifferences(const GrayBitmap& a, const GrayBitmap& b)
{
    int count = 0;
    for (size_t index = 0; index < a.pixels.size(); ++index)
        count += std::abs(a.pixels[index] - b.pixels.at(index)) > 32;
    return count;
}

} // namespace test
