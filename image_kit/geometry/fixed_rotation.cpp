/*
 * Turns images of one byte a pixel with integer steps of 1/1024 pixel. Three functions each
 * compute a Walk, with their own rounding of size and start; Turned creates the picture, and
 * FillByWalk looks up the source position of each of its pixels. The outcome is then either copied
 * into the old rows by CopyBack or put in their place by ReplaceContents. The caller's image is
 * not written before a turned picture exists, so a failure leaves it as it was. The table
 * functions chain up to two turns, coarse before fine.
 */
#include "image_kit/geometry/fixed_rotation.h"

#include "image_kit/geometry/angle_tables.h"
#include "image_kit/geometry/bit_packing.h"
#include "image_kit/geometry/ink_box.h"

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

constexpr int kFractionBits = 10;
// Being 64 bits wide, this also makes the products it takes part in 64 bits wide.
constexpr int64_t kPixel = 1 << kFractionBits;

/// The size of a turned picture, and the way through the source that fills it.
struct Walk {
    // A size of 0 marks a turn that is refused; Turned answers null for it.
    int64_t width = 0;
    int64_t height = 0;
    /// The source position of the first pixel. Along a row x grows by `cosine` and y falls by `sine`.
    int64_t x = 0;
    int64_t y = 0;
    int64_t sine = 0;
    int64_t cosine = 0;
    /// The last source rows and columns in which no position may lie.
    int margin = 0;
};

int64_t Step(int64_t scaledSine)
{
    // 5000 becomes 512. The remainder is cut toward zero, so 698 becomes 71 and -698 becomes -71.
    return scaledSine * kPixel / kUnitSine;
}

/// The larger of the two diagonals' spans along one axis, of a box whose half sides project to `a` and `b`.
template <class Number>
Number Span(Number a, Number b)
{
    // The sum of the magnitudes equals the larger of |a + b| and |a - b|, so signs do not matter:
    // 3 and -4 give 14.
    return 2 * (std::abs(a) + std::abs(b));
}

Walk WholePixelWalk(const RasterImage& source, int64_t s, int64_t c)
{
    // The shift rounds down, also below zero: a width of 100 gives -50, while a height of 100
    // gives 49 on the next line.
    const int64_t cornerX = (1 - source.width) >> 1;
    const int64_t cornerY = (source.height - 1) >> 1;
    const int64_t width = Span(cornerX * c, cornerY * s) / kUnitSine;
    const int64_t height = Span(cornerY * c, cornerX * s) / kUnitSine;
    if (std::max(width, height) > kMaxImageSide)
        return {};
    // How far the source position travels from the first to the last result pixel. The y part has
    // its sign reversed, and so is added below where the x part is subtracted.
    const int64_t acrossX = ((height - 1) * s + (width - 1) * c) / kUnitSine;
    const int64_t acrossY = ((width - 1) * s - (height - 1) * c) / kUnitSine;
    // For a 101 by 61 source with s = 6000 and c = 8000 the size is 116 by 108 and the travel 156
    // and -16. The start is then (101 - 156 - 1) / 2 + 1 = -27 and (61 - 16 - 1) / 2 + 1 = 23,
    // both whole pixels.
    return {width,
            height,
            ((source.width - acrossX - 1) / 2 + 1) * kPixel,
            ((source.height + acrossY - 1) / 2 + 1) * kPixel,
            Step(s),
            Step(c)};
}

Walk CentredWalk(const RasterImage& source, int sine, int cosine)
{
    const int64_t s = Step(sine);
    const int64_t c = Step(cosine);
    const int64_t halfWidth = source.width / 2;
    const int64_t halfHeight = source.height / 2;
    const auto side = [](int64_t favoured, int64_t other) {
        // The extra 0.5 lets the favoured diagonal win a tie. As the other gets none, an exact
        // half pixel can round differently depending on which diagonal is longer.
        const double span =
            std::max(std::abs(2.0 * static_cast<double>(favoured)) + 0.5, std::abs(2.0 * static_cast<double>(other)));
        return int64_t{std::llround((span + 0.5) / kPixel)};
    };
    // For a 100 by 60 source with sine 698 and cosine 9976, s is 71 and c is 1021. The longer
    // diagonals span 106360 and 68360 units, which round to 104 by 67 pixels.
    const int64_t width = side(halfWidth * c + halfHeight * s, halfWidth * c - halfHeight * s);
    const int64_t height = side(halfHeight * c - halfWidth * s, halfHeight * c + halfWidth * s);
    if (std::max(width, height) > kMaxImageSide)
        return {};
    const int64_t x = (source.width * kPixel - width * c - height * s) / 2;
    const int64_t y = (source.height * kPixel + width * s - height * c) / 2;
    // The start is moved on by one result column and one result row, (c, -s) and (s, c), and then
    // back by one source pixel each way. The margin of 1 keeps the right and lower neighbours that
    // Bilinear reads inside the source.
    return {width, height, x + c + s - kPixel, y + c - s - kPixel, s, c, 1};
}

Walk WalkByDegrees(const RasterImage& source, float degrees)
{
    constexpr double kRoughPi = 3.14159;
    // Angle, sine and cosine are each rounded to float, and so is every start position below.
    // Keeping full doubles could shift positions and change which pixels are picked.
    const double radians = static_cast<float>(degrees * kRoughPi / 180.0);
    const double s = static_cast<float>(std::sin(radians));
    const double c = static_cast<float>(std::cos(radians));
    const double cornerX = (1 - source.width) >> 1;
    const double cornerY = (source.height - 1) >> 1;
    const int width = static_cast<int>(std::lround(Span(cornerX * c, cornerY * s)));
    const int height = static_cast<int>(std::lround(Span(cornerX * s, cornerY * c)));

    const auto middle = [](int side) { return (side - 1) * 0.5; };
    const auto position = [](double pixels) {
        constexpr int kHalfPixel = kPixel / 2;
        // The two halves add one pixel in all, and the cut to an integer falls between them: 2.25
        // becomes 2816, then 3328, which is 3.25 pixels.
        return static_cast<int64_t>(double{static_cast<float>(pixels)} * kPixel + kHalfPixel) + kHalfPixel;
    };
    return {width,
            height,
            position(-middle(width) * c - middle(height) * s + middle(source.width)),
            position(middle(width) * s - middle(height) * c + middle(source.height)),
            static_cast<int64_t>(s * kPixel),
            static_cast<int64_t>(c * kPixel)};
}

uint8_t Nearest(uint8_t* const* rows, int64_t x, int64_t y)
{
    // The shift drops the fraction, so 1535 still reads pixel 1. FillByWalk has already ruled out
    // negative positions.
    return rows[y >> kFractionBits][x >> kFractionBits];
}

uint8_t Bilinear(uint8_t* const* rows, int64_t x, int64_t y)
{
    const auto blend = [](int64_t first, int64_t second, int64_t position) {
        // The low 10 bits are the distance past the first pixel, and the weight of the second.
        const int64_t share = position & (kPixel - 1);
        return first * (kPixel - share) + second * share;
    };
    const uint8_t* upper = rows[y >> kFractionBits] + (x >> kFractionBits);
    const uint8_t* lower = rows[(y >> kFractionBits) + 1] + (x >> kFractionBits);
    // Each blend multiplies by 1024, hence the shift by 20. Halfway between 0 and 100 in both rows
    // gives 51200 twice, then 52428800, and finally 50.
    return static_cast<uint8_t>(blend(blend(upper[0], upper[1], x), blend(lower[0], lower[1], x), y) >>
                                2 * kFractionBits);
}

template <auto Sample>
void FillByWalk(const RasterImage& source, Walk walk, RasterImage& turned)
{
    uint8_t* const* rows = source.rows;
    const int64_t endX = (source.width - walk.margin) * kPixel;
    const int64_t endY = (source.height - walk.margin) * kPixel;
    // One row down adds (sine, cosine) to the start, while one column right adds (cosine, -sine).
    // Pixels whose position lies outside the source keep the fill of the new picture.
    for (int row = 0; row < walk.height; ++row, walk.x += walk.sine, walk.y += walk.cosine) {
        uint8_t* pixel = turned.rows[row];
        for (int64_t column = 0, x = walk.x, y = walk.y; column < walk.width;
             ++column, x += walk.cosine, y -= walk.sine)
            if (x >= 0 && x < endX && y >= 0 && y < endY)
                pixel[column] = Sample(rows, x, y);
    }
}

/// Bilinear sampling needs a walk with a margin.
ImagePtr Turned(const RasterImage& source, const Walk& walk, int fill = 0, bool bilinear = false)
{
    ImagePtr turned =
        walk.width > 0 && walk.height > 0 ? CreateImageLike(source, walk.width, walk.height, fill) : nullptr;
    if (turned)
        (bilinear ? FillByWalk<Bilinear> : FillByWalk<Nearest>)(source, walk, *turned);
    return turned;
}

/// Clears the image, and copies as much of a box of `turned` as fits to its top left corner.
void CopyBack(RasterImage& image, const RasterImage& turned, const KitRect& box)
{
    for (int y = 0; y < image.height; ++y) {
        // Clearing the whole row first leaves zeros to the right of a narrower box; rows below the
        // box are only cleared. `turned` must have rows of its own, or this would erase what is
        // about to be copied.
        std::fill_n(image.rows[y], image.width, 0);
        if (y < box.Height())
            std::copy_n(turned.rows[box.top + y] + box.left, std::min<int>(box.Width(), image.width), image.rows[y]);
    }
}

RotationOutcome KeepSize(RasterImage& image, const ImagePtr& turned)
{
    if (!turned)
        return RotationOutcome::Failed;
    CopyBack(image, *turned, MakeRect(0, 0, turned->width - 1, turned->height - 1));
    return RotationOutcome::KeptSize;
}

RotationOutcome GrowIfNeeded(RasterImage& image, ImagePtr turned)
{
    // One extra pixel is cut off instead of changing the size: 100 by 60 turned into 101 by 61
    // stays 100 by 60, but 102 by 60 grows. An empty picture goes to KeepSize too, which reports
    // the failure.
    if (!turned || (turned->width - image.width < 2 && turned->height - image.height < 2))
        return KeepSize(image, turned);
    ReplaceContents(&image, std::move(turned));
    return RotationOutcome::Grew;
}

bool CanTurn(const RasterImage* image)
{
    return RowsFitBytePixels(image) && HasPixels(image);
}

RotationOutcome RotateAndFit(RasterImage& image, int sine, int cosine, bool bilinear)
{
    return GrowIfNeeded(image, Turned(image, CentredWalk(image, sine, cosine), 0, bilinear));
}

/// Calls `turn(angle)` for each index that is not 0, until it fails.
template <class Turn>
bool TurnInSteps(int coarseIndex, int fineIndex, Turn turn)
{
    // Both indices are checked before the first turn, so a bad fine index cannot leave the work
    // half done. The fine turn starts from the result of the coarse one.
    return AngleTable::Has(coarseIndex) && AngleTable::Has(fineIndex) &&
           (coarseIndex == 0 || turn(CoarseAngleTable[coarseIndex])) &&
           (fineIndex == 0 || turn(FineAngleTable[fineIndex]));
}

} // namespace

int RasterImage_RotateFixed(RasterImage* image, int sine, int cosine)
{
    return CanTurn(image) &&
           KeepSize(*image, Turned(*image, WholePixelWalk(*image, sine, cosine))) != RotationOutcome::Failed;
}

RotationOutcome RotateAndGrow(RasterImage* image, int sine, int cosine)
{
    if (!CanTurn(image))
        return RotationOutcome::Failed;
    return GrowIfNeeded(*image, Turned(*image, WholePixelWalk(*image, sine, cosine)));
}

int RasterImage_RotateFixedGrow(RasterImage* image, int sine, int cosine)
{
    // A 0 does not mean that nothing happened: when the size was kept, the rows already hold the
    // turned picture.
    return RotateAndGrow(image, sine, cosine) == RotationOutcome::Grew;
}

int RasterImage_RotateFixedFit(RasterImage* image, int sine, int cosine, int interpolate)
{
    return CanTurn(image) && RotateAndFit(*image, sine, cosine, interpolate != 0) == RotationOutcome::Grew;
}

int RasterImage_RotateDegrees(RasterImage* image, float degrees)
{
    if (!CanTurn(image) || !std::isfinite(degrees))
        return 0;
    const ImagePtr turned = Turned(*image, WalkByDegrees(*image, degrees));
    // A blank picture has no ink to move, so the whole of it is used.
    if (turned)
        CopyBack(*image, *turned, InkBoxOrWhole(*turned));
    return turned != nullptr;
}

int RasterImage_RotateGrayByTable(RasterImage* image, int coarseIndex, int fineIndex, int bilinear)
{
    ImagePtr turned;
    const auto turn = [&](const TableAngle& angle) {
        // The second step reads the first step's picture, which must live until its successor is
        // finished. The caller's image is only read here.
        const RasterImage& source = turned ? *turned : *image;
        turned = HasPixels(&source)
                     ? Turned(source, CentredWalk(source, angle.sine, angle.cosine), kWhite, bilinear != 0)
                     : nullptr;
        return turned != nullptr;
    };
    if (!RowsFitBytePixels(image) || !TurnInSteps(coarseIndex, fineIndex, turn))
        return 0;
    // With both indices 0 no turn ran, and the empty pointer leaves the image unchanged.
    ReplaceContents(image, std::move(turned));
    return 1;
}

int RasterImage_DeskewByTable(RasterImage* image, int coarseIndex, int fineIndex)
{
    // Answering before the copy is made keeps an image of one byte a pixel from being packed when
    // there is nothing to turn.
    if (image && coarseIndex == 0 && fineIndex == 0)
        return 1;
    const ImagePtr bytes = UnpackedCopy(image);
    const auto turn = [&](const TableAngle& angle) {
        // A turn that kept its size counts as success. It works on the unpacked copy, so the
        // original changes only in ReplaceWithPacked, after all turns have succeeded.
        return RotateAndFit(*bytes, angle.sine, angle.cosine, false) != RotationOutcome::Failed;
    };
    return bytes && TurnInSteps(coarseIndex, fineIndex, turn) && ReplaceWithPacked(image, *bytes);
}

} // namespace kit
