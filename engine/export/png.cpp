// A PNG file is a signature and then chunks: a big-endian length, a type of four letters, the data, and a check sum of
// the type and the data. The pixels go into IDAT as a zlib stream of rows, each after a byte that names its filter.

#include "engine/export/png.h"

#include "engine/export/encoding.h"
#include "platform/com_error.h"

#include <zlib.h>

#include <cstdint>

namespace engine::writers {
namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";
constexpr uint8_t kEightBits = 8;
constexpr uint8_t kTrueColour = 2;
/// Each byte less the one a pixel before it, which suits photographs and flat areas alike.
constexpr uint8_t kSubtractLeft = 1;

std::string BigEndian32(uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(std::string_view type, std::string_view data)
{
    const std::string body = Concat(type, data);
    const auto sum = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return Concat(BigEndian32(static_cast<uint32_t>(data.size())), body, BigEndian32(static_cast<uint32_t>(sum)));
}

std::string FilteredRows(const ColourPixels& pixels)
{
    constexpr size_t kBytesPerPixel = 3;
    const size_t rowSize = static_cast<size_t>(pixels.width) * kBytesPerPixel;
    std::string rows;
    rows.reserve((rowSize + 1) * pixels.height);
    for (size_t y = 0; y < static_cast<size_t>(pixels.height); ++y) {
        const uint8_t* row = pixels.rgb.data() + y * rowSize;
        rows += static_cast<char>(kSubtractLeft);
        for (size_t x = 0; x < rowSize; ++x)
            rows += static_cast<char>(row[x] - (x >= kBytesPerPixel ? row[x - kBytesPerPixel] : 0));
    }
    return rows;
}

std::string Compressed(std::string_view bytes)
{
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string packed(size, '\0');
    const int result =
        compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION);
    if (result == Z_MEM_ERROR)
        throw std::bad_alloc();
    if (result != Z_OK)
        throw platform::ComError{E_FAIL, L"zlib cannot compress a picture."};
    packed.resize(size);
    return packed;
}

} // namespace

std::string EncodePng(const ColourPixels& pixels)
{
    constexpr uint32_t kLargestSide = 0x7FFFFFFF;
    const auto width = static_cast<uint32_t>(pixels.width);
    const auto height = static_cast<uint32_t>(pixels.height);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        pixels.rgb.size() != size_t{width} * height * 3)
        throw platform::ComError{E_INVALIDARG, L"A picture has no pixels, or not as many as its size says."};

    const std::string header =
        Concat(BigEndian32(width), BigEndian32(height),
               std::string{static_cast<char>(kEightBits), static_cast<char>(kTrueColour), '\0', '\0', '\0'});
    return Concat(kSignature, Chunk("IHDR", header), Chunk("IDAT", Compressed(FilteredRows(pixels))),
                  Chunk("IEND", ""));
}

} // namespace engine::writers
