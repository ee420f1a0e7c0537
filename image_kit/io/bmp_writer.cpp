/*
 * Writes a RasterImage as an uncompressed BMP file. The image's kind selects an entry of
 * kEncodings, and that entry settles the depth, the palette and the function that turns a row into
 * its stored form. RasterImage_SaveBmp builds the header from it, gets its buffer, opens the file
 * and then writes header, palette and rows in file order. Rows go out from the last to the first,
 * which matches the positive height in the header.
 */
#include "image_kit/io/bmp_writer.h"

#include "image_kit/base/error_slot.h"
#include "image_kit/base/file.h"
#include "image_kit/base/memory.h"
#include "image_kit/io/bmp_format.h"
#include "image_kit/raster/bit_rows.h"
#include "image_kit/raster/pixels.h"

#include <algorithm>
#include <array>
#include <span>

namespace kit {
namespace {

/// Rows are written in batches of about this size: few calls to the system, from a buffer that stays in the cache.
constexpr size_t kBatchBytes = 256 * 1024;

// Entry 0 is white and entry 1 black, so a set bit shows as ink and Bits1 rows need no inversion.
constexpr std::array<BmpPaletteEntry, 2> kInkPalette = {{{kWhite, kWhite, kWhite, 0}, {kBlack, kBlack, kBlack, 0}}};

// Entry n is the gray n, so a Gray8 byte serves as its own palette index. The counter wraps to 0
// only after the last entry has been filled.
constexpr auto kGrayPalette = [] {
    std::array<BmpPaletteEntry, 256> palette{};
    uint8_t gray = 0;
    for (BmpPaletteEntry& entry : palette) {
        entry = {gray, gray, gray, 0};
        ++gray;
    }
    return palette;
}();

template <class Pixels>
void CopyRow(const uint8_t* source, int width, uint8_t* dest)
{
    std::copy_n(source, Pixels::RowBytes(width), dest);
}

// The palette is a view, so it must refer to an array that lasts as long as the program, as the
// two above do.
struct Encoding {
    RasterKind kind;
    uint16_t bitsPerPixel;
    std::span<const BmpPaletteEntry> palette;
    void (*encodeRow)(const uint8_t* source, int width, uint8_t* dest);
};

/// In order of precedence. Colour files carry the gray palette too, though no pixel refers to it.
constexpr std::array<Encoding, 4> kEncodings = {{
    {Bits1, 1, kInkPalette, CopyRow<BitPixels>},
    {Binary8, 1, kInkPalette, PackRow},
    {Gray8, 8, kGrayPalette, CopyRow<BytePixels>},
    {Rgb24, 24, kGrayPalette, SwapRedAndBlue},
}};

const Encoding* EncodingFor(const RasterImage& image)
{
    // Kinds are tested as bits, so an image may match several entries; the first one wins.
    const auto* found = std::ranges::find_if(kEncodings, [&](const Encoding& e) { return image.kind & e.kind; });
    return found != kEncodings.end() ? found : nullptr;
}

int32_t PixelsPerMetre(int dotsPerInch)
{
    // The fraction is dropped: 300 dots per inch give 11811.02, stored as 11811.
    return static_cast<int32_t>(dotsPerInch * 100 / kCentimetresPerInch);
}

// For a Gray8 image of 100 x 50, the stride is 100 and the pixels take 5000 bytes. They start at
// 54 + 1024 = 1078, and the file size is 6078.
BmpHeader HeaderFor(const RasterImage& image, const Encoding& encoding)
{
    const auto pixelBytes = static_cast<uint32_t>(image.height * BmpStride(image.width, encoding.bitsPerPixel));
    BmpHeader header{};
    header.signature = kBmpSignature;
    header.pixelOffset = static_cast<uint32_t>(sizeof header + encoding.palette.size_bytes());
    header.fileSize = header.pixelOffset + pixelBytes;
    header.infoSize = kBmpInfoHeaderSize;
    header.width = image.width;
    header.height = image.height;
    header.planes = 1;
    header.bitsPerPixel = encoding.bitsPerPixel;
    header.compression = kBmpUncompressed;
    header.xPixelsPerMetre = PixelsPerMetre(image.xResolution);
    header.yPixelsPerMetre = PixelsPerMetre(image.yResolution);
    // For the other kinds both fields stay zero, which the format allows for uncompressed rows
    // with a full palette.
    if (encoding.kind == Binary8) {
        header.imageSize = pixelBytes;
        header.coloursUsed = kInkPalette.size();
    }
    return header;
}

/// `batch` is zeroed and holds at least one stored row. Its padding bytes are never written, so they stay zero.
bool WriteRows(const FilePtr& file, const RasterImage& image, const Encoding& encoding, std::span<uint8_t> batch)
{
    const size_t stride = BmpStride(image.width, encoding.bitsPerPixel);
    for (int y = image.height - 1; y >= 0;) {
        size_t used = 0;
        // Takes as many whole rows as fit. With a stride of 100 and 262144 bytes that is 2621
        // rows. A batch shorter than one row would take none, and the outer loop would never end.
        for (; y >= 0 && used + stride <= batch.size(); --y, used += stride)
            encoding.encodeRow(image.rows[y], image.width, batch.data() + used);
        if (!WriteAll(file, batch.data(), used))
            return false;
    }
    return true;
}

} // namespace

int RasterImage_SaveBmp(const RasterImage* image, const char* path)
{
    // The row check comes first because EncodingFor needs a real image.
    const Encoding* encoding = RowsFitKind(image) ? EncodingFor(*image) : nullptr;
    if (!encoding)
        return 0;
    const BmpHeader header = HeaderFor(*image, *encoding);

    static_assert(kBatchBytes >= BmpStride(kMaxImageSide, 24));
    // A small image gets a buffer of its file size, which is more than any one of its rows needs;
    // the assertion covers the larger images.
    const size_t batchBytes = std::min<size_t>(header.fileSize, kBatchBytes);
    const Block<uint8_t> batch = AllocBlock<uint8_t>(batchBytes);
    if (!batch)
        return 0;

    // Opening with "wb" empties an existing file, so the checks and the allocation that can fail
    // come before it.
    FilePtr file(File_Open(path, "wb"));
    if (!file) {
        Error_Report(nullptr, kErrorWriteFile, path, 0, nullptr, 0);
        return 0;
    }
    // The first failure stops the chain. Closing is part of it, so a failed close also answers 0,
    // and release() keeps the file from being closed twice.
    return WriteAll(file, &header, sizeof header) &&
           WriteAll(file, encoding->palette.data(), encoding->palette.size_bytes()) &&
           WriteRows(file, *image, *encoding, {batch.get(), batchBytes}) && File_Close(file.release());
}

} // namespace kit
