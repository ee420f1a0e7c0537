/*
 * Decodes BMP data from memory or from a file into a new RasterImage. Both entry points wrap their
 * input in a ByteSource and hand it to Decode, which reads the header, checks it, picks a row
 * decoder and runs it over the stored rows. Reads go through ByteSource::Piece, so the later steps
 * deal in offsets and need no bounds checks of their own. A refusal at any step travels up as
 * null, and the caller's image is replaced only after a complete decode.
 */
#include "image_kit/io/bmp_reader.h"

#include "image_kit/base/file.h"
#include "image_kit/base/memory.h"
#include "image_kit/io/bmp_format.h"
#include "image_kit/raster/bit_rows.h"
#include "image_kit/raster/gray_conversions.h"
#include "image_kit/raster/pixels.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace kit {
namespace {

// Only RasterImage_LoadBmp applies this limit; data in memory is held to the bounds checks alone.
constexpr uint64_t kSmallestFile = 100;
constexpr uint32_t kBmpBitFields = 3;
constexpr int kBgrxBytes = 4;
/// Rows are fetched in pieces that stay in the cache. The longest row just fits.
constexpr size_t kPieceBytes = BmpStride(kMaxImageSide, 8 * kBgrxBytes);

/// The bytes of a file, wherever they are kept. Nothing else reads them, so this is where the bounds are checked.
class ByteSource {
public:
    // The first test keeps the subtraction from wrapping, and no sum is formed that could
    // overflow. With 100 bytes, offset 90 and count 20 fail because only 10 remain.
    bool Holds(uint64_t offset, uint64_t count) const { return offset <= m_size && count <= m_size - offset; }

    /// At most kPieceBytes, valid until the next call; null when they cannot be had.
    const uint8_t* Piece(uint64_t offset, size_t count) const
    {
        return Holds(offset, count) ? Fetch(offset, count) : nullptr;
    }

    template <class T>
    std::optional<T> Read(uint64_t offset) const
    {
        const uint8_t* bytes = Piece(offset, sizeof(T));
        if (!bytes)
            return std::nullopt;
        T value;
        // Copied because the offset may be unaligned for T, and because a file source overwrites
        // its buffer at the next fetch.
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

protected:
    explicit ByteSource(uint64_t size) : m_size(size) {}
    // Protected and not virtual: a source is destroyed as its own type, not through this base.
    ~ByteSource() = default;

private:
    // Called by Piece alone, after Holds has passed, so an override may take the range as lying
    // inside the data.
    virtual const uint8_t* Fetch(uint64_t offset, size_t count) const = 0;

    uint64_t m_size;
};

class MemorySource final : public ByteSource {
public:
    MemorySource(const uint8_t* data, size_t size) : ByteSource(size), m_data(data) {}

private:
    const uint8_t* Fetch(uint64_t offset, size_t /*count*/) const override { return m_data + offset; }

    const uint8_t* m_data;
};

// One buffer serves all fetches, so each fetch overwrites the bytes of the one before. The file is
// borrowed and must stay open as long as the source is used.
class FileSource final : public ByteSource {
public:
    FileSource(HandleRecord* file, uint64_t size)
        : ByteSource(size), m_file(file), m_piece(static_cast<uint8_t*>(Mem_AllocForOverwrite(kPieceBytes)))
    {}

private:
    const uint8_t* Fetch(uint64_t offset, size_t count) const override
    {
        // A short read counts as a failure, so the caller gets the whole range or null.
        const bool read = File_Seek(m_file, static_cast<long>(offset), SEEK_SET) == 0 &&
                          File_Read(m_piece.get(), 1, count, m_file) == count;
        return read ? m_piece.get() : nullptr;
    }

    HandleRecord* m_file;
    Block<uint8_t> m_piece;
};

void CopyBitRow(const uint8_t* stored, int width, uint8_t* row)
{
    std::copy_n(stored, BitPixels::RowBytes(width), row);
    ClearSpareBits(row, width);
}

void InvertBitRow(const uint8_t* stored, int width, uint8_t* row)
{
    std::transform(stored, stored + BitPixels::RowBytes(width), row, [](uint8_t bits) { return ~bits; });
    // Must follow the inversion, which turns zero padding bits into ones.
    ClearSpareBits(row, width);
}

void CopyGrayRow(const uint8_t* stored, int width, uint8_t* row)
{
    std::copy_n(stored, width, row);
}

void BgrxRowToRgb(const uint8_t* stored, int width, uint8_t* row)
{
    for (int x = 0; x < width; ++x, stored += kBgrxBytes)
        RgbPixels::Set(row, x, {stored[2], stored[1], stored[0]});
}

struct RowFormat {
    RasterKind kind;
    void (*decode)(const uint8_t* stored, int width, uint8_t* row);
};

std::optional<RowFormat> ChooseRowFormat(const ByteSource& source, const BmpHeader& header, bool keepColour)
{
    switch (header.bitsPerPixel) {
    case 1:
        // The palette starts after the information header, whatever its length: at 54 for one of
        // 40 bytes. When entry 0 is the darker, say blue 0 against 255, clear bits are the ink and
        // the row is inverted, since Bits1 marks ink with set bits. Equal entries leave the bits
        // as stored.
        if (const auto palette =
                source.Read<std::array<BmpPaletteEntry, 2>>(uint64_t{kBmpFileHeaderSize} + header.infoSize))
            return RowFormat{Bits1, palette->front().blue < palette->back().blue ? InvertBitRow : CopyBitRow};
        return std::nullopt;
    case 8:
        return RowFormat{Gray8, CopyGrayRow};
    case 24:
        return keepColour ? RowFormat{Rgb24, SwapRedAndBlue} : RowFormat{Gray8, BgrRowToGray};
    case 32:
        return keepColour ? std::optional(RowFormat{Rgb24, BgrxRowToRgb}) : std::nullopt;
    default:
        return std::nullopt;
    }
}

bool HasRawRows(const ByteSource& source, const BmpHeader& header)
{
    // Red, green and blue. They follow the basic header, whether or not a longer one counts them as its own.
    using Masks = std::array<uint32_t, 3>;
    constexpr Masks kStandardMasks = {0xFF0000, 0x00FF00, 0x0000FF};

    // The masks are read at offset 54. If they lie beyond the data, the empty optional compares
    // unequal and the file is refused.
    if (header.compression == kBmpBitFields)
        return header.bitsPerPixel == 32 && source.Read<Masks>(sizeof header) == kStandardMasks;
    return header.compression == kBmpUncompressed;
}

// The height is widened before its absolute value is taken, because that of INT32_MIN does not fit
// in 32 bits; once the test has passed, the plain std::abs after it is in range. The depth is not
// checked here, so ChooseRowFormat must accept it before ReadRows divides by the stride.
bool IsReadable(const ByteSource& source, const BmpHeader& header)
{
    return header.signature == kBmpSignature && header.infoSize >= kBmpInfoHeaderSize && header.width >= 1 &&
           header.width <= kMaxImageSide && std::abs(int64_t{header.height}) <= kMaxImageSide &&
           source.Holds(header.pixelOffset, BmpStride(header.width, header.bitsPerPixel) * std::abs(header.height)) &&
           HasRawRows(source, header);
}

int16_t DotsPerInch(int32_t pixelsPerMetre)
{
    // The clamp keeps the cast in range, and the cast drops any fraction: 10000 pixels a metre
    // give 254, while 2000000 would give 50800 and end as 32767.
    return static_cast<int16_t>(std::clamp<double>(pixelsPerMetre * kCentimetresPerInch / 100, INT16_MIN, INT16_MAX));
}

bool ReadRows(const ByteSource& source, const BmpHeader& header, const RowFormat& format, RasterImage& image)
{
    const size_t stride = BmpStride(header.width, header.bitsPerPixel);
    // At least 1 for the depths ChooseRowFormat accepts, since a piece holds the widest row at 32
    // bits. With 0 the loop would not advance.
    const int rowsPerPiece = static_cast<int>(kPieceBytes / stride);
    const bool topDown = header.height < 0;
    for (int first = 0; first < image.height; first += rowsPerPiece) {
        const int end = std::min<int>(first + rowsPerPiece, image.height);
        const uint8_t* stored = source.Piece(header.pixelOffset + first * stride, (end - first) * stride);
        if (!stored)
            return false;
        // In a bottom-up file of 3 rows, stored row 0 goes to image row 2; a negative height keeps
        // the stored order. The stride steps over the padding, which the decoders do not need.
        for (int i = first; i < end; ++i, stored += stride)
            format.decode(stored, image.width, image.rows[topDown ? i : image.height - 1 - i]);
    }
    return true;
}

ImagePtr Decode(const ByteSource& source, bool keepColour, KitContext* ctx)
{
    const auto header = source.Read<BmpHeader>(0);
    if (!header || !IsReadable(source, *header))
        return nullptr;
    const auto format = ChooseRowFormat(source, *header, keepColour);
    if (!format)
        return nullptr;
    // Created only once the data is known to hold all the rows, so a false header costs no pixel
    // memory. No fill is asked for because ReadRows writes every row.
    ImagePtr image = CreateImage(header->width, std::abs(header->height), format->kind, kNoFill, ctx);
    if (!image || !ReadRows(source, *header, *format, *image))
        return nullptr;
    image->xResolution = DotsPerInch(header->xPixelsPerMetre);
    image->yResolution = DotsPerInch(header->yPixelsPerMetre);
    return image;
}

} // namespace

RasterImage* RasterImage_DecodeBmp(const uint8_t* data, size_t size, int keepColour, KitContext* ctx)
{
    return data ? Decode(MemorySource(data, size), keepColour != 0, ctx).release() : nullptr;
}

int RasterImage_LoadBmp(RasterImage** out, const char* path, int keepColour, KitContext* ctx)
{
    if (!out)
        return 0;
    const FilePtr file(File_Open(path, "rb"));
    const uint64_t size = FileLength(file);
    ImagePtr image = size >= kSmallestFile ? Decode(FileSource(file.get(), size), keepColour != 0, ctx) : nullptr;
    if (!image)
        return 0;
    // Comes after the decode, so that a failure leaves the caller's image as it was.
    RasterImage_Free(out);
    *out = image.release();
    return 1;
}

} // namespace kit
