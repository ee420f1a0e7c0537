/*
 * Finds ink, meaning non-zero bytes, in rows and columns, and tightens boxes around it.
 * Rect_ShrinkToInk moves the four edges inwards with the two scan functions; the packed variant
 * first converts its box to byte columns.
 */
#include "image_kit/geometry/ink_box.h"

#include <algorithm>
#include <cstring>

namespace kit {

bool RowHasInk(uint8_t* const* rows, int y, int left, int right)
{
    // The skew scorers spend most of their time here, on blank stretches, so these are crossed a word at a time.
    const uint8_t* pixel = rows[y] + left;
    const uint8_t* const end = rows[y] + right + 1;
    for (uint64_t word = 0; end - pixel >= int{sizeof word}; pixel += sizeof word) {
        // Copying the bytes avoids reading a word through a pointer that may not be aligned for
        // it.
        std::memcpy(&word, pixel, sizeof word);
        if (word != 0)
            return true;
    }
    return std::any_of(pixel, end, [](uint8_t value) { return value != 0; });
}

bool ColumnHasInk(uint8_t* const* rows, int x, int top, int bottom)
{
    return std::any_of(rows + top, rows + bottom + 1, [x](const uint8_t* row) { return row[x] != 0; });
}

int Rect_ShrinkToInk(uint8_t* const* rows, KitRect* box)
{
    if (!rows || !box || box->left < 0 || box->top < 0 || box->Width() < 1)
        return 0;
    int left = box->left;
    int top = box->top;
    int right = box->right;
    int bottom = box->bottom;
    // Only this loop needs a bound. Once a row with ink is found, the three loops after it are
    // sure to stop at that ink.
    while (top <= bottom && !RowHasInk(rows, top, left, right))
        ++top;
    if (top > bottom)
        return 0;
    while (!RowHasInk(rows, bottom, left, right))
        --bottom;
    while (!ColumnHasInk(rows, left, top, bottom))
        ++left;
    while (!ColumnHasInk(rows, right, top, bottom))
        --right;
    *box = MakeRect(left, top, right, bottom);
    return 1;
}

int Rect_ShrinkToInkPacked(uint8_t* const* rows, KitRect* box)
{
    constexpr int kSkippedColumns = 7;
    if (!rows || !box)
        return 0;
    const bool hasInnerRows = box->Height() > 2;
    *box = MakeRect(box->left / 8, box->top + 1, box->right / 8 - kSkippedColumns, box->bottom - 1);
    return hasInnerRows && Rect_ShrinkToInk(rows, box);
}

KitRect InkBoxOrWhole(const RasterImage& image)
{
    KitRect box = MakeRect(0, 0, image.width - 1, image.height - 1);
    // The answer can be ignored, because a blank image leaves the box whole.
    Rect_ShrinkToInk(image.rows, &box);
    return box;
}

} // namespace kit
