#pragma once

#include <cstddef>
#include <cstdint>

namespace Depixelize {

/// A view of one byte for each pixel, with no gap between the rows. A byte other than zero is ink.
template <class Byte>
struct BitmapView {
    Byte* pixels;
    int width;
    int height;

    operator BitmapView<const Byte>() const { return {pixels, width, height}; }
};

using Bitmap = BitmapView<uint8_t>;
using ConstBitmap = BitmapView<const uint8_t>;

inline uint8_t BitmapAt(ConstBitmap bitmap, int row, int column)
{
    return bitmap.pixels[static_cast<std::ptrdiff_t>(row) * bitmap.width + column];
}

/// Everything outside the bitmap is blank.
inline uint8_t BitmapAtChecked(ConstBitmap bitmap, int row, int column)
{
    const bool inside = column >= 0 && column < bitmap.width && row >= 0 && row < bitmap.height;
    return inside ? BitmapAt(bitmap, row, column) : 0;
}

inline void SetBitmapAt(Bitmap bitmap, int row, int column, uint8_t value)
{
    bitmap.pixels[static_cast<std::ptrdiff_t>(row) * bitmap.width + column] = value;
}

} // namespace Depixelize
