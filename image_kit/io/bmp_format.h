#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// The layout of a BMP file: the header, a palette, then the rows from the bottom up.

namespace kit {

inline constexpr uint16_t kBmpSignature = 0x4D42; // "BM"
inline constexpr uint32_t kBmpFileHeaderSize = 14;
inline constexpr uint32_t kBmpInfoHeaderSize = 40;
inline constexpr uint32_t kBmpUncompressed = 0;
inline constexpr double kCentimetresPerInch = 2.54;

#pragma pack(push, 1)
/// The file header and the information header, byte for byte. Fields are unaligned: read them by value.
struct BmpHeader {
    uint16_t signature;
    uint32_t fileSize;
    uint32_t reserved;
    uint32_t pixelOffset;

    uint32_t infoSize;
    int32_t width;
    int32_t height; ///< Negative when the rows run from the top down.
    uint16_t planes;
    uint16_t bitsPerPixel;
    uint32_t compression;
    uint32_t imageSize;
    int32_t xPixelsPerMetre;
    int32_t yPixelsPerMetre;
    uint32_t coloursUsed;
    uint32_t importantColours;
};
#pragma pack(pop)

static_assert(sizeof(BmpHeader) == kBmpFileHeaderSize + kBmpInfoHeaderSize);
static_assert(std::endian::native == std::endian::little, "BmpHeader is copied to and from files as it is");

struct BmpPaletteEntry {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t reserved;
};

/// The bytes of a stored row, which is padded to whole 32-bit words.
constexpr size_t BmpStride(size_t width, size_t bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

/// Copies `width` pixels of three bytes between a file's order and the kit's. The rows do not overlap.
void SwapRedAndBlue(const uint8_t* source, int width, uint8_t* dest);

} // namespace kit
