/*
 * Converts, copies and trims rows of packed pixels, with the leftmost pixel in the highest bit.
 * Unpacking looks up eight bytes at a time in a table, and packing gathers eight bytes with one
 * multiplication. A last group of fewer than eight pixels is handled apart, so that neither row is
 * overrun.
 */
#include "image_kit/raster/bit_rows.h"

#include "image_kit/raster/pixels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace kit {
namespace {

using EightPixels = std::array<uint8_t, 8>;

constexpr auto kUnpacked = [] {
    std::array<EightPixels, 256> table{};
    for (size_t byte = 0; byte < table.size(); ++byte) {
        for (size_t x = 0; x < kSetMasks.size(); ++x)
            table[byte][x] = (byte & kSetMasks[x]) != 0;
    }
    return table;
}();

uint8_t PackEight(const uint8_t* bytes)
{
    static_assert(std::endian::native == std::endian::little);
    constexpr uint64_t kLowBits = 0x7F7F'7F7F'7F7F'7F7F;
    // Multiplying by this moves bit 0 of byte i to bit 63 - i.
    constexpr uint64_t kGather = 0x8040'2010'0804'0201;

    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    // Any low bit carries into its byte's top bit, and no further.
    const uint64_t nonZero = (((word & kLowBits) + kLowBits) | word) & ~kLowBits;
    // Bytes 0, 5 and six zeros leave only bit 8 set after the shift; the product moves it to bit
    // 62, and the result is 0x40, the second pixel.
    return static_cast<uint8_t>((nonZero >> 7) * kGather >> 56);
}

} // namespace

void UnpackRow(const uint8_t* bits, int width, uint8_t* bytes)
{
    for (const uint8_t* end = bits + width / 8; bits != end; ++bits, bytes += 8)
        std::memcpy(bytes, &kUnpacked[*bits], sizeof(EightPixels));
    // With a width divisible by eight, `bits` already points past the row and must not be read.
    if (width % 8 != 0)
        std::copy_n(kUnpacked[*bits].begin(), width % 8, bytes);
}

void PackRow(const uint8_t* bytes, int width, uint8_t* bits)
{
    for (const uint8_t* end = bits + width / 8; bits != end; ++bits, bytes += 8)
        *bits = PackEight(bytes);
    if (width % 8 != 0) {
        // The zeroed copy stands in for the pixels beyond the row and yields the cleared spare
        // bits.
        EightPixels last{};
        std::copy_n(bytes, width % 8, last.begin());
        *bits = PackEight(last.data());
    }
}

void CopyBits(const uint8_t* source, int x, int width, uint8_t* dest)
{
    // Without this, `last` would be -1 and the code would write before `dest`.
    if (width == 0)
        return;
    source += x / 8;
    const int shift = x % 8;
    const int last = BitPixels::RowBytes(width) - 1;
    const auto join = [shift](int left, int right) { return static_cast<uint8_t>((left << 8 | right) >> (8 - shift)); };

    for (int i = 0; i < last; ++i)
        dest[i] = join(source[i], source[i + 1]);
    // Ten pixels from shift 3 end at bit 13 of 16, so source[2] stays unread; from shift 7 they
    // end at bit 17 and need it.
    const bool reachesNextByte = shift + width > 8 * (last + 1);
    dest[last] = join(source[last], reachesNextByte ? source[last + 1] : 0);
    ClearSpareBits(dest, width);
}

void ClearSpareBits(uint8_t* bits, int width)
{
    // Width 13 keeps the top five bits of byte 1. A multiple of eight has no spare bits, and the
    // index would lie past the row.
    if (width % 8 != 0)
        bits[width / 8] &= kLeftMasks[width % 8 - 1];
}

void ClearLeadingBits(uint8_t* bits, int count)
{
    if (count != 0)
        *bits &= static_cast<uint8_t>(~kLeftMasks[count - 1]);
}

} // namespace kit
