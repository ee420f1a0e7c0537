/*
 * Turns images by quarter and half turns. Every public function ends in Turn, which checks the
 * layout and the angle and then picks one of three ways: HalfTurnInPlace on the image's own rows,
 * Turned for a new image, or TurnedAsBits for Binary8. A quarter turn is a transposition in which
 * RowOrder counts either the source or the destination rows from the bottom. A finished result
 * goes to ReplaceContents or to the caller.
 */
#include "image_kit/geometry/quarter_turns.h"

#include "image_kit/geometry/mirror.h"
#include "image_kit/raster/conversions.h"
#include "image_kit/raster/duplicate.h"
#include "image_kit/raster/pixels.h"

#include <algorithm>
#include <array>
#include <utility>

namespace kit {
namespace {

constexpr int kRightTurn = 90;
constexpr int kHalfTurn = 180;
constexpr int kLeftTurn = 270;
constexpr int kWholeTurn = 360;

/// An image's rows, counted from the top or from the bottom. A quarter turn is a transposition with one side's rows
/// counted from the bottom.
class RowOrder {
public:
    // Needs at least one row. With 5 rows counted from the bottom, index 0 is row 4 and index 1 is
    // row 3.
    RowOrder(const RasterImage& image, bool fromBottom)
        : m_first(image.rows + (fromBottom ? image.height - 1 : 0)), m_step(fromBottom ? -1 : 1)
    {}

    uint8_t* operator[](int y) const { return m_first[y * m_step]; }

private:
    // Borrowed from the image, which must outlive this object.
    uint8_t* const* m_first;
    ptrdiff_t m_step;
};

/// Works in strips of source rows that are few enough to stay in the cache.
template <class Pixels>
void Transpose(Pixels pixels, RowOrder source, int width, int height, RowOrder dest)
{
    constexpr int kStrip = 64;
    std::array<const uint8_t*, kStrip> strip{};
    for (int top = 0; top < height; top += kStrip) {
        const int count = std::min(kStrip, height - top);
        for (int i = 0; i < count; ++i)
            strip[i] = source[top + i];
        for (int x = 0; x < width; ++x) {
            // Source row `top + i` becomes column `top + i` of every destination row, so each
            // strip writes behind the pixels of the strips before it.
            uint8_t* to = dest[x] + pixels.RowBytes(top);
            for (int i = 0; i < count; ++i)
                pixels.Set(to, i, pixels.Get(strip[i], x));
        }
    }
}

/// Transposes 8 x 8 pixels, whose first row is the top byte, by exchanging ever larger squares across the diagonal.
uint64_t TransposeTile(uint64_t tile)
{
    // Swaps the bits under `mask` with those `distance` places higher. `difference` marks the
    // pairs that are unequal, and flipping both bits of such a pair exchanges them.
    const auto exchange = [&tile](uint64_t mask, int distance) {
        const uint64_t difference = (tile ^ tile >> distance) & mask;
        tile ^= difference ^ difference << distance;
    };
    // A pixel and its partner across the diagonal are one row minus one column apart, 8 - 1 = 7
    // bits. For squares of 2 and 4 pixels that becomes 16 - 2 and 32 - 4.
    exchange(0x00AA'00AA'00AA'00AA, 7);
    exchange(0x0000'CCCC'0000'CCCC, 14);
    exchange(0x0000'0000'F0F0'F0F0, 28);
    return tile;
}

/// `dest` must be blank.
void Transpose(BitPixels /*pixels*/, RowOrder source, int width, int height, RowOrder dest)
{
    constexpr int kTile = 8;
    std::array<const uint8_t*, kTile> strip{};
    for (int top = 0; top < height; top += kTile) {
        // A short last strip repeats a row, and the mask takes the repeats out again.
        const int count = std::min(kTile, height - top);
        // With 3 rows left the shift is 40, which keeps the top three bytes. `count` is at least
        // 1, so the shift never reaches 64, which would be undefined.
        const uint64_t rowsPresent = UINT64_MAX << kTile * (kTile - count);
        for (int i = 0; i < kTile; ++i)
            strip[i] = source[top + std::min(i, count - 1)];

        for (int left = 0; left < width; left += kTile) {
            uint64_t tile = 0;
            for (const uint8_t* row : strip)
                tile = tile << kTile | row[left / kTile];
            // A blank tile is not written at all, which is why the destination has to be zero
            // beforehand.
            tile = tile == 0 ? 0 : TransposeTile(tile & rowsPresent);
            // The top byte now holds source column `left`, and each shift brings up the next one.
            // The bound on `x` keeps padding bits at the end of a row from addressing destination
            // rows that do not exist.
            for (int x = left; tile != 0 && x < width; ++x, tile <<= kTile)
                dest[x][top / kTile] = static_cast<uint8_t>(tile >> kTile * (kTile - 1));
        }
    }
}

ImagePtr Turned(const RasterImage& source, int angle)
{
    const RasterKind kind = LayoutKind(source);
    const auto [width, height] =
        angle == kHalfTurn ? std::pair(source.width, source.height) : std::pair(source.height, source.width);
    // Only the transposition of bits leaves gaps, so only Bits1 needs a fill.
    ImagePtr result = CreateImage(width, height, kind, kind == Bits1 ? 0 : kNoFill, source.context);
    if (!HasPixels(result.get()))
        return result;

    if (angle == kHalfTurn) {
        for (int y = 0; y < height; ++y)
            std::copy_n(source.rows[y], RasterImage_RowBytes(&source), result->rows[y]);
        HalfTurnInPlace(*result);
    } else {
        // Rows abc, def turned right give da, eb, fc: the source columns read from the bottom.
        // Turned left they give cf, be, ad: the plain transposition written from the bottom.
        WithPixels(source, [&](auto pixels) {
            Transpose(pixels, RowOrder(source, angle == kRightTurn), source.width, source.height,
                      RowOrder(*result, angle == kLeftTurn));
        });
    }
    return result;
}

ImagePtr TurnedAsBits(const RasterImage& source, int angle)
{
    const ImagePtr packed = PackedCopy(&source);
    return packed ? ImagePtr(RasterImage_Bits1ToBinary(Turned(*packed, angle).get())) : nullptr;
}

/// Refuses an image whose rows are not laid out as those of `kind`.
RasterImage* Turn(RasterImage* image, RasterKind kind, int angle, int inPlace)
{
    // Binary8 rows have the layout of Gray8, so that is what they are compared with.
    if (!RowsFitKind(image) || LayoutKind(*image) != (kind == Binary8 ? Gray8 : kind))
        return nullptr;
    // 450 becomes 90. A negative angle is not reduced and so matches none of the turns below.
    if (angle >= kWholeTurn)
        angle %= kWholeTurn;
    if (angle == 0 && !inPlace)
        return RasterImage_Duplicate(image, nullptr);
    if (angle != kRightTurn && angle != kHalfTurn && angle != kLeftTurn)
        return inPlace ? image : nullptr;

    // A Bits1 image 16 pixels wide can stay in its rows, while one 12 wide goes through a new
    // image. Binary8 always takes the way through bits, which leaves only 0 and 1.
    const bool movesWholeBytes = kind == Bits1 ? image->width % 8 == 0 : kind != Binary8;
    if (inPlace && angle == kHalfTurn && movesWholeBytes) {
        HalfTurnInPlace(*image);
        return image;
    }
    ImagePtr result = kind == Binary8 ? TurnedAsBits(*image, angle) : Turned(*image, angle);
    return inPlace ? ReplaceContents(image, std::move(result)) : result.release();
}

} // namespace

RasterImage* RasterImage_RotateQuarter(RasterImage* image, int angle, int inPlace)
{
    // Any shared bit is a match, so flags in the kind word do no harm, and the first match in this
    // order decides.
    for (const RasterKind kind : {Bits1, Rgb24, Binary8, Gray8}) {
        if (image && (image->kind & kind))
            return Turn(image, kind, angle, inPlace);
    }
    return nullptr;
}

RasterImage* RasterImage_RotateQuarterBits1(RasterImage* image, int angle, int inPlace)
{
    return Turn(image, Bits1, angle, inPlace);
}

RasterImage* RasterImage_RotateQuarterGray8(RasterImage* image, int angle, int inPlace)
{
    // Binary8 images pass the layout check too; their bytes are moved as they are, not packed into
    // bits.
    return Turn(image, Gray8, angle, inPlace);
}

RasterImage* RasterImage_RotateQuarterRgb24(RasterImage* image, int angle, int inPlace)
{
    return Turn(image, Rgb24, angle, inPlace);
}

} // namespace kit
