/*
 * Copies pixels between a Raster, which is a Leptonica image of 32-bit words, and rows of bytes as
 * Windows bitmaps have them. Colour goes pixel by pixel, as blue, green and red bytes; the other
 * types go as packed bytes whose order within a word must be turned. Black and white is also
 * inverted both ways, as a set bit is black in Leptonica and white in the rows.
 */
#include "engine/imaging/bitmap_rows.h"

#include "platform/memory_bitmap.h"

#include <cstring>

namespace engine {
namespace {

constexpr int kBytesPerColour = 3;

void ReadColourRow(const uint8_t* bytes, int width, l_uint32* row)
{
    for (int x = 0; x < width; ++x, bytes += kBytesPerColour)
        row[x] = l_uint32{bytes[2]} << L_RED_SHIFT | bytes[1] << L_GREEN_SHIFT | bytes[0] << L_BLUE_SHIFT;
}

void WriteColourRow(const l_uint32* row, int width, uint8_t* bytes)
{
    for (int x = 0; x < width; ++x)
        for (const int shift : {L_BLUE_SHIFT, L_GREEN_SHIFT, L_RED_SHIFT})
            *bytes++ = static_cast<uint8_t>(row[x] >> shift);
}

/// Leptonica keeps the leftmost pixel in the most significant byte of a word.
void WritePackedRow(const l_uint32* row, int64_t count, l_uint32 flip, uint8_t* bytes)
{
    // Bytes 0 to 3 come from the first word with shifts of 24, 16, 8 and 0, and byte 4 begins the
    // next word.
    for (int64_t index = 0; index < count; ++index)
        bytes[index] = static_cast<uint8_t>((row[index / 4] ^ flip) >> (24 - index % 4 * 8));
}

} // namespace

Raster RasterFromRows(ColourType type, int width, int height, int pitch, const uint8_t* rows)
{
    const bool isKnownType = type == ColourType::BlackWhite || type == ColourType::Gray || type == ColourType::Colour;
    if (!rows || !isKnownType || !IsPossibleBitmap(type, width, height, pitch))
        throw ComError{E_INVALIDARG, L"The bitmap has no pixels, or an impossible type, size or pitch."};

    Raster raster = Raster::Create(width, height, type);
    for (int y = 0; y < height; ++y) {
        // Widened before the product, which may be too large for an int.
        const uint8_t* bytes = rows + static_cast<size_t>(y) * pitch;
        if (type == ColourType::Colour)
            ReadColourRow(bytes, width, raster.Row(y));
        else
            std::memcpy(raster.Row(y), bytes, MinimumPitch(type, width));
    }
    // The rows were copied in memory order, but Leptonica wants the first byte of each four as the
    // most significant of its word.
    if (type != ColourType::Colour)
        pixEndianByteSwap(raster);
    if (type == ColourType::BlackWhite) {
        pixInvert(raster, raster);
        // The inversion also turned the bits past the width, such as the last 22 of a 32-bit word
        // in a row of 10 pixels.
        pixSetPadBits(raster, 0);
    }
    return raster;
}

HBITMAP MemoryBitmapOf(const Raster& raster)
{
    const ColourType type = raster.Type();
    const int width = raster.Width();
    const auto bitmap = platform::CreateMemoryBitmap(width, raster.Height(), BitsPerPixel(type));
    if (!bitmap.handle)
        return nullptr;
    const l_uint32 flip = type == ColourType::BlackWhite ? ~l_uint32{0} : 0;
    for (int y = 0; y < raster.Height(); ++y) {
        uint8_t* bytes = bitmap.rows + y * bitmap.pitch;
        if (type == ColourType::Colour)
            WriteColourRow(raster.Row(y), width, bytes);
        else
            WritePackedRow(raster.Row(y), MinimumPitch(type, width), flip, bytes);
    }
    return bitmap.handle;
}

} // namespace engine
