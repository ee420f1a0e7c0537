/*
 * Turns images by going over the result and working out, for each of its pixels, the source
 * position it comes from, so no holes appear. Each rotation takes the canvas size from the turned
 * corners and sets up a Walk that carries the middle of the canvas to the middle of the source
 * area in use. Rotated then creates the canvas, and SampleRow fills it through a sampler, skipping
 * positions outside the Window. Angles in radians are computed in doubles, those in hundredths in
 * thousandths of a pixel held in ints. The public functions hand the new picture to
 * ReplaceContents.
 */
#include "image_kit/geometry/angle_rotation.h"

#include "image_kit/raster/conversions.h"
#include "image_kit/raster/pixels.h"
#include "image_kit/raster/sine_table.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace kit {
namespace {

/// A pixel in the fixed-point rotations. Sides have 15 bits, so their positions fit an int with room to spare.
constexpr int kOne = 1000;

/// Where in the source the first result pixel lies, and the turn of the result's axes against those of the source.
template <class Number>
struct Walk {
    // An int counts thousandths of a pixel; a double counts pixels, or half pixels for
    // BetweenPixels. One step right in the result adds (cosine, sine), and one step down adds
    // (-sine, cosine).
    Number x;
    Number y;
    Number sine;
    Number cosine;
};

// The position must fit an int, because the conversion is undefined otherwise.
int Whole(double position)
{
    return static_cast<int>(position);
}

// Division cuts toward zero, so -999 to 999 all give 0.
int Whole(int thousandths)
{
    return thousandths / kOne;
}

/// The pixels between the outermost of `corners`.
template <class Number>
int Extent(std::initializer_list<Number> corners)
{
    // Corners at 0, 8000, 11000 and 3000 thousandths give 11 - 0 + 1 = 12 pixels.
    return Whole(std::max(corners)) - Whole(std::min(corners)) + 1;
}

/// The positions that have a source pixel, edges included.
struct Window {
    // One lower limit serves both axes. All limits are in the units the sampler takes.
    int first;
    int lastX;
    int lastY;
};

struct Nearest {
    template <class Pixels>
    auto operator()(Pixels pixels, uint8_t* const* rows, int x, int y) const
    {
        return pixels.Get(rows[y], x);
    }
};

uint8_t Mix(BitPixels /*pixels*/, uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    return a | b | c | d;
}

uint8_t Mix(BytePixels /*pixels*/, uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    // The sum is an int, so four bytes cannot overflow it. The fraction is dropped: 255, 255, 255
    // and 254 give 254.
    return static_cast<uint8_t>((a + b + c + d) / 4);
}

Rgb Mix(RgbPixels /*pixels*/, Rgb a, Rgb b, Rgb c, Rgb d)
{
    const auto mix = [&](uint8_t Rgb::*part) { return Mix(BytePixels{}, a.*part, b.*part, c.*part, d.*part); };
    return {mix(&Rgb::r), mix(&Rgb::g), mix(&Rgb::b)};
}

/// Takes positions in half pixels.
struct BetweenPixels {
    int lastX;
    int lastY;

    template <class Pixels>
    auto operator()(Pixels pixels, uint8_t* const* rows, int halfX, int halfY) const
    {
        const int x = halfX >> 1;
        const int y = halfY >> 1;
        const bool onPixel = ((halfX | halfY) & 1) == 0;
        // One odd coordinate is enough for averaging: 7 and 4 mean column 3.5 of row 2, and mix
        // columns 3 and 4 of rows 2 and 3. The last column and row have no neighbour at x + 1 or y
        // + 1, so the border takes the plain pixel.
        if (onPixel || x == 0 || y == 0 || x == lastX || y == lastY)
            return pixels.Get(rows[y], x);
        return Mix(pixels, pixels.Get(rows[y], x), pixels.Get(rows[y], x + 1), pixels.Get(rows[y + 1], x),
                   pixels.Get(rows[y + 1], x + 1));
    }
};

template <class Pixels, class Number, class Sampler>
void SampleRow(Pixels pixels, uint8_t* const* source, Walk<Number> walk, Window window, Sampler sample, int width,
               uint8_t* row)
{
    for (int i = 0; i < width; ++i, walk.x += walk.cosine, walk.y += walk.sine) {
        const int x = Whole(walk.x);
        const int y = Whole(walk.y);
        // This must come before sampling, since the samplers index the rows unchecked. A skipped
        // pixel keeps the background, and the loop header still moves the position on.
        if (x < window.first || x > window.lastX || y < window.first || y > window.lastY)
            continue;
        const auto value = sample(pixels, source, x, y);
        if constexpr (Pixels::kKind == Bits1) {
            // The row starts blank, and most of a page stays so.
            if (value == 0)
                continue;
        }
        pixels.Set(row, i, value);
    }
}

/// The rotated image, with `background` wherever the source does not reach; Bits1 has no ink there.
template <class Number, class Sampler>
ImagePtr Rotated(const RasterImage& source, int width, int height, uint8_t background, Walk<Number> walk, Window window,
                 Sampler sample)
{
    const RasterKind kind = LayoutKind(source);
    ImagePtr result = CreateImage(width, height, kind, kind == Bits1 ? 0 : background, source.context);
    if (!result)
        return nullptr;
    // The accessor chosen for the source also writes the result, which therefore has to be created
    // with the source's layout.
    WithPixels(source, [&](auto pixels) {
        // The walk advanced here marks the start of a row; SampleRow gets a copy and moves along
        // the row with that.
        for (int y = 0; y < height; ++y, walk.x -= walk.sine, walk.y += walk.cosine)
            SampleRow(pixels, source.rows, walk, window, sample, width, result->rows[y]);
    });
    return result;
}

ImagePtr RotatedByRadians(const RasterImage& source, double radians, bool halfStep)
{
    const double s = std::sin(radians);
    const double c = std::cos(radians);
    const int lastX = source.width - 1;
    const int lastY = source.height - 1;
    // For a quarter turn of a 4 by 3 image, s is 1 and c nearly 0, so the corners span 0 to 2
    // across and -3 to 0 down, giving 3 by 4.
    const int width = Extent({0.0, lastY * s, lastY * s + lastX * c, lastX * c});
    const int height = Extent({0.0, -lastX * s, lastY * c - lastX * s, lastY * c});

    const int stepsPerPixel = halfStep ? 2 : 1;
    // Multiplying before halving keeps the middle of an odd side: 5 gives 2 in whole pixels, but 5
    // half pixels, that is 2.5.
    const auto centre = [stepsPerPixel](int side) { return side * stepsPerPixel / 2; };
    // The added 0.5 makes the later cut in Whole round to the nearest step.
    const Walk<double> walk = {.x = -c * centre(width) + s * centre(height) + centre(source.width) + 0.5,
                               .y = -s * centre(width) - c * centre(height) + centre(source.height) + 0.5,
                               .sine = stepsPerPixel * s,
                               .cosine = stepsPerPixel * c};
    const Window window = {0, stepsPerPixel * lastX, stepsPerPixel * lastY};
    return halfStep ? Rotated(source, width, height, kWhite, walk, window, BetweenPixels{lastX, lastY})
                    : Rotated(source, width, height, kWhite, walk, window, Nearest{});
}

ImagePtr RotatedWithoutEdges(const RasterImage& source, int hundredths)
{
    int32_t s = 0;
    int32_t c = 0;
    SinCosLookup(&s, &c, hundredths);
    // The last index still in use. With the final column left out, source.width - 1 columns
    // remain, and the walk below centres on those.
    const int lastX = source.width - 2;
    const int lastY = source.height - 2;
    const int width = Extent({0, lastX * c, lastY * s + lastX * c, lastY * s});
    const int height = Extent({0, -lastX * s, lastY * c - lastX * s, lastY * c});

    // With s = 600 and c = 800, a 12 by 7 source gives a 12 by 11 canvas. Then x is (11000 - 9600
    // + 6600) / 2 + 500 = 4500 and y is (6000 - 7200 - 8800) / 2 + 500 = -4500, so the first pixel
    // falls above the source and stays background.
    const Walk<int> walk = {.x = ((source.width - 1) * kOne - width * c + height * s) / 2 + kOne / 2,
                            .y = ((source.height - 1) * kOne - width * s - height * c) / 2 + kOne / 2,
                            .sine = s,
                            .cosine = c};
    const int inset = RasterImage_IsBits1(&source) ? 1 : 0;
    return Rotated(source, width, height, kWhite, walk, {inset, lastX - inset, lastY - inset}, Nearest{});
}

ImagePtr RotatedAboutCentre(const RasterImage& source, int hundredths)
{
    int32_t s = 0;
    int32_t c = 0;
    SinCosLookup(&s, &c, hundredths);
    const int versine = kOne - c;
    const int lastX = source.width - 1;
    const int lastY = source.height - 1;
    // Where the corner (0, 0) lands after a turn about the middle of the image. The other corners
    // follow by adding the turned sides.
    const int x = (versine * lastX + lastY * s) / 2;
    const int y = (versine * lastY - lastX * s) / 2;
    const int width = Extent({x, x + lastX * c, x + lastX * c - lastY * s, x - lastY * s});
    const int height = Extent({y, y + lastX * s, y + lastY * c, y + lastX * s + lastY * c});

    // Apart from rounding, x comes to (source.width * kOne - width * c + height * s) / 2, which
    // puts middle on middle. No half pixel is added, so positions are cut and not rounded.
    const Walk<int> walk = {.x = (versine * width + height * s) / 2 - (width - source.width) * kOne / 2,
                            .y = (versine * height - width * s) / 2 - (height - source.height) * kOne / 2,
                            .sine = s,
                            .cosine = c};
    return Rotated(source, width, height, kBlack, walk, {0, lastX, lastY}, Nearest{});
}

} // namespace

int WholeHundredths(double hundredths)
{
    // Clamping comes first, because converting a double outside the int range is undefined. A
    // fraction is cut toward zero, so -3.7 gives -3.
    return std::isfinite(hundredths) ? Whole(std::clamp<double>(hundredths, INT32_MIN, INT32_MAX)) : 0;
}

RasterImage* RasterImage_Rotate(RasterImage* image, double radians, int halfStep)
{
    if (radians != 0 && std::isfinite(radians) && HasPixels(image))
        ReplaceContents(image, RotatedByRadians(*image, radians, halfStep != 0));
    return image;
}

RasterImage* RasterImage_RotateHundredths(RasterImage* image, int hundredths)
{
    if (hundredths == 0 || !HasPixels(image))
        return image;
    // Binary8 is turned from a packed copy, so the result is Bits1. When that copy cannot be made,
    // neither branch runs and the image stays as it was.
    if (!RasterImage_IsBinary8(image) || !RowsFitBytePixels(image))
        ReplaceContents(image, RotatedWithoutEdges(*image, hundredths));
    else if (const ImagePtr packed = PackedCopy(image))
        ReplaceContents(image, RotatedWithoutEdges(*packed, hundredths));
    return image;
}

RasterImage* RasterImage_RotateRadians(RasterImage* image, double radians)
{
    // An angle below one hundredth, such as 0.004, becomes 0 and leaves the image alone.
    return RasterImage_RotateHundredths(image, WholeHundredths(radians * 100));
}

RasterImage* RasterImage_RotateHundredthsCentred(RasterImage* image, int hundredths)
{
    if (hundredths != 0 && HasPixels(image))
        ReplaceContents(image, RotatedAboutCentre(*image, hundredths));
    return image;
}

} // namespace kit
