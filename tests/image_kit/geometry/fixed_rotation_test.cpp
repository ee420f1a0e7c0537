/*
 * Checks the rotations that take a scaled sine and cosine, degrees or table indices, together with
 * the angle tables, bit packing, ink search and shear in the same group. Small pictures are
 * compared with results written out pixel by pixel, and larger ones with a walk through the source
 * recomputed here. Lines of known slope must come out level. Some members write into the rows they
 * are given while others change the size, so the tests read the result through the image or
 * through its view accordingly.
 */
#include "image_kit/geometry/fixed_rotation.h"

#include "image_kit/geometry/angle_tables.h"
#include "image_kit/geometry/bit_packing.h"
#include "image_kit/geometry/ink_box.h"
#include "image_kit/geometry/shear.h"
#include "tests/support/pictures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kit {
namespace {

using namespace test;

std::pair<int, int> SizeOf(const ImagePtr& image)
{
    return {image->width, image->height};
}

/// A line across the image that rises to the right.
ImagePtr RisingLine(int side, double degrees)
{
    auto image = CreateImage(side, side, Binary8, 0, nullptr);
    // Only the middle half of the columns is drawn, which leaves room to turn. Rows count
    // downwards, so the rise is subtracted.
    for (int x = side / 4; x < 3 * side / 4; ++x)
        image->rows[std::lround(side / 2.0 - (x - side / 2.0) * std::tan(degrees * std::numbers::pi / 180))][x] = 1;
    return image;
}

TEST(AngleTables, AgreeWithTheirAngles)
{
    const auto expectAngle = [](TableAngle entry, double radians) {
        EXPECT_NEAR(entry.sine, kUnitSine * std::sin(radians), 1.0);
        EXPECT_NEAR(entry.cosine, kUnitSine * std::cos(radians), 1.0);
        // The run is how far a line goes sideways, in hundredths of a pixel, while it rises by
        // one: about 1430 at 4 degrees. It carries no sign.
        EXPECT_NEAR(entry.run, std::abs(100 / std::tan(radians)), 1.0);
    };
    constexpr double kDegree = std::numbers::pi / 180;
    for (int k = 1; k <= 16; ++k) {
        // Entries 1 to 15 go from 4 to 32 degrees in steps of 2. Entry 16 breaks the series with
        // about 33.7 degrees, a slope of 2 to 3.
        expectAngle(CoarseAngleTable[k], k < 16 ? (2 * k + 2) * kDegree : std::atan(2.0 / 3));
        // The fine table is read at negative indices, down to -4.8 degrees at -16.
        expectAngle(FineAngleTable[-k], -0.3 * k * kDegree);
    }
}

TEST(BitPacking, UnpackingAndPackingGiveTheImageBack)
{
    for (const int width : kAwkwardWidths) {
        const auto bits = WithSeparateRows(*RandomImage(Bits1, width, 3));
        // The targets start with noise of their own, so a pixel that is not written shows up in
        // the comparison.
        const auto bytes = WithSeparateRows(*RandomImage(Binary8, width, 3, 2));
        const auto packed = WithSeparateRows(*RandomImage(Bits1, width, 3, 3));
        RasterImage_UnpackBits(bytes->rows, bits->rows, width, 3);
        // Relies on RandomImage giving both kinds the same noise when no seed is passed.
        EXPECT_EQ(Picture(bytes), Picture(RandomImage(Binary8, width, 3)));
        RasterImage_PackBits(bytes->rows, packed->rows, width, 3);
        EXPECT_EQ(Picture(packed), Picture(bits));
    }
}

TEST(InkBox, ShrinksToTheInkOrStays)
{
    const auto image = Binary({"#...........", "............", "...#........", ".#.......#..", "#..........."});
    KitRect box = {1, 0, 8, 4};
    EXPECT_EQ(Rect_ShrinkToInk(image->rows, &box), 1);
    EXPECT_EQ(box, (KitRect{1, 2, 3, 3}));
    // The nearest ink to the right is in column 9, just outside the box, so the box stays as it
    // was.
    box = {4, 0, 8, 4};
    EXPECT_EQ(Rect_ShrinkToInk(image->rows, &box), 0);
    EXPECT_EQ(box, (KitRect{4, 0, 8, 4}));

    // The same bytes as packed rows: neither the edge rows nor the last seven columns are searched.
    box = {0, 0, 95, 4};
    EXPECT_EQ(Rect_ShrinkToInkPacked(image->rows, &box), 1);
    EXPECT_EQ(box, (KitRect{1, 2, 3, 3}));
    // The box goes in with pixel columns and comes out with byte columns. Column 32 is byte 4, and
    // 95 is byte 11, which less seven is 4 again. Unlike the search above, this one leaves the
    // range it searched in the box even when it answers 0.
    box = {32, 0, 95, 4};
    EXPECT_EQ(Rect_ShrinkToInkPacked(image->rows, &box), 0);
    EXPECT_EQ(box, (KitRect{4, 1, 4, 3}));
}

TEST(FixedRotation, WithoutAnAngleMovesThePictureOneLeftAndTwoUpInItsOwnRows)
{
    const auto image = RandomImage(Gray8, 100, 50);
    const Picture before(image);
    // The temporary view shares the rows of the image, so the result can be read from the image
    // afterwards.
    EXPECT_EQ(RasterImage_RotateFixed(ViewOf(*image).get(), 0, kUnitSine), 1);
    const Picture after(image);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(after.At(x, y), x < 99 && y < 48 ? before.At(x + 1, y + 2) : 0) << x << ", " << y;
}

TEST(FixedRotation, PlacesTheTurnedPictureWhereItsWalkLeads)
{
    // Each pixel tells where it came from: its tens are its row and its units its column, both counted from 1.
    const auto numbered = [](int width, int height) {
        auto image = CreateImage(width, height, Gray8, 0, nullptr);
        // The units digit has room for nine columns at most. No pixel is numbered 0, so zeros in
        // the result are uncovered places.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image->rows[y][x] = static_cast<uint8_t>(10 * (y + 1) + x + 1);
        return image;
    };
    struct Case {
        int width;
        int height;
        int sine;
        int cosine;
        ImagePtr turned;
    };
    const Case cases[] = {
        // A quarter turn makes the columns rows, read from the bottom up; the sides of odd length lose a pixel.
        {3, 7, kUnitSine, 0, Gray({{72, 62, 52, 42, 32, 22}, {73, 63, 53, 43, 33, 23}})},
        // At 30 degrees a line that rises to the right, such as 41, 31, 32, 23, 24, 15, 16, comes out level.
        {9, 7, 5000, 8660,
         Gray({{41, 31, 32, 23, 24, 15, 16, 0, 0},
               {41, 42, 33, 34, 24, 25, 16, 17, 0},
               {52, 52, 43, 44, 35, 36, 27, 28, 18},
               {62, 63, 54, 55, 45, 46, 37, 38, 29},
               {73, 63, 64, 55, 56, 47, 48, 39, 39},
               {0, 74, 75, 66, 66, 57, 58, 49, 0},
               {0, 0, 0, 76, 77, 68, 69, 0, 0},
               {0, 0, 0, 0, 0, 78, 79, 0, 0},
               {0, 0, 0, 0, 0, 0, 0, 0, 0}})}};

    for (const auto& [width, height, sine, cosine, turned] : cases) {
        // The image that keeps its size holds the top left of the turned picture.
        const auto kept = numbered(width, height);
        EXPECT_EQ(RasterImage_RotateFixed(ViewOf(*kept).get(), sine, cosine), 1);
        // Starts as zeros, and only the part common to both sizes is filled in. In the first case
        // the turned picture is 6 by 2, so the kept 3 by 7 image holds 72, 62, 52 and 73, 63, 53
        // above five empty rows.
        const auto keptPart = CreateImage(width, height, Gray8, 0, nullptr);
        for (int y = 0; y < std::min<int>(height, turned->height); ++y)
            std::copy_n(turned->rows[y], std::min<int>(width, turned->width), keptPart->rows[y]);
        EXPECT_EQ(Picture(kept), Picture(keptPart)) << sine;

        // A fresh picture is needed because the call above has overwritten the rows. This time the
        // view is kept, as it receives the new size.
        const auto grown = numbered(width, height);
        const auto view = ViewOf(*grown);
        EXPECT_EQ(RasterImage_RotateFixedGrow(view.get(), sine, cosine), 1);
        EXPECT_EQ(Picture(view), Picture(turned)) << sine;
    }
}

TEST(FixedRotation, EveryMemberLevelsALineThatRisesByItsAngle)
{
    // 1736 and 9848 are the sine and cosine of 10 degrees, scaled by ten thousand. The table
    // member comes close with 12 degrees from coarse entry 5 less 2.1 from fine entry -7.
    const std::function<void(RasterImage*)> members[] = {
        [](RasterImage* image) { EXPECT_EQ(RasterImage_RotateFixed(image, 1736, 9848), 1); },
        [](RasterImage* image) { EXPECT_EQ(RasterImage_RotateFixedGrow(image, 1736, 9848), 1); },
        [](RasterImage* image) { EXPECT_EQ(RasterImage_RotateFixedFit(image, 1736, 9848, 0), 1); },
        [](RasterImage* image) { EXPECT_EQ(RasterImage_RotateDegrees(image, 10), 1); },
        [](RasterImage* image) {
            ASSERT_TRUE(ReplaceWithPacked(image, *image));
            EXPECT_EQ(RasterImage_DeskewByTable(image, 5, -7), 1);
            EXPECT_TRUE(RasterImage_IsBits1(image));
        }};
    for (const auto& rotate : members) {
        const auto rows = RisingLine(200, 10);
        const auto view = ViewOf(*rows);
        rotate(view.get());
        const KitRect ink = InkBoxOrWhole(*UnpackedCopy(view.get()));
        EXPECT_LE(ink.Height(), 3);
        // The line covers 100 columns, and levelling it stretches it to 100 / cos 10°, about
        // 101.5.
        EXPECT_NEAR(ink.Width(), 101, 3);
    }
}

TEST(FixedRotation, GrowsOnlyByTwoPixelsOrMore)
{
    const auto small = RandomImage(Binary8, 100, 100);
    // At this angle a side of 100 would grow by about half a pixel, so nothing is done and the
    // answer is 0. A side of 1000 gains about five and is turned.
    EXPECT_EQ(RasterImage_RotateFixedFit(small.get(), 52, 9999, 0), 0);
    EXPECT_EQ(SizeOf(small), std::pair(100, 100));
    const auto large = RandomImage(Binary8, 1000, 1000);
    EXPECT_EQ(RasterImage_RotateFixedFit(large.get(), 52, 9999, 0), 1);
    EXPECT_EQ(SizeOf(large), std::pair(1004, 1004));
    EXPECT_TRUE(RasterImage_IsBinary8(large.get()));
}

TEST(FixedRotation, ByDegreesMovesTheInkToTheCorner)
{
    const auto image = RisingLine(40, 0);
    ASSERT_EQ(RasterImage_RotateDegrees(image.get(), 90), 1);
    // The level line has 20 pixels, in columns 10 to 29. Upright and moved to the corner, it fills
    // rows 0 to 19 of column 0.
    EXPECT_EQ(InkBoxOrWhole(*image), (KitRect{0, 0, 0, 19}));
}

TEST(FixedRotation, ByTableSamplesARampWhereItsWalkLies)
{
    // At 30 degrees the steps are 886 and 512, and a picture of 137 by 137 starts at (-44563, 25581).
    for (const int bilinear : {0, 1}) {
        const auto ramp = CreateImage(100, 100, Gray8, 0, nullptr);
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                ramp->rows[y][x] = static_cast<uint8_t>(x + y);
        // Entry 14 of the coarse table is 30 degrees. No ramp value exceeds 198, so 255 can only
        // be an uncovered pixel.
        ASSERT_EQ(RasterImage_RotateGrayByTable(ramp.get(), 14, 0, bilinear), 1);
        ASSERT_EQ(SizeOf(ramp), std::pair(137, 137));
        for (int row = 0; row < 137; ++row) {
            for (int column = 0; column < 137; ++column) {
                // Positions are in 1/1024 of a pixel, and the walk takes its first step before it
                // samples, hence column + 1 and row + 1.
                const int x = -44563 + (column + 1) * 886 + (row + 1) * 512;
                const int y = 25581 - (column + 1) * 512 + (row + 1) * 886;
                const bool inside = std::min(x, y) >= 1024 && std::max(x, y) < 102400;
                // Source pixels count from 1 in this walk, so 2 is taken off the sum of both
                // coordinates. On a ramp, interpolation amounts to adding the fractions before
                // cutting: at x = y = 1536 it gives 3 - 2 = 1, whereas cutting each coordinate
                // first gives 0.
                const int value = (bilinear ? (x + y) / 1024 : x / 1024 + y / 1024) - 2;
                ASSERT_EQ(ramp->rows[row][column], inside ? value : 255) << column << ", " << row;
            }
        }
    }
}

TEST(FixedRotation, RefusesWhatItCannotTurnAndLeavesItAlone)
{
    const auto gray = RandomImage(Gray8, 30, 20);
    const auto bits = RandomImage(Bits1, 30, 20);
    const auto colour = RandomImage(Rgb24, 30, 20);
    EXPECT_EQ(RasterImage_RotateFixed(bits.get(), 52, 9999), 0);
    EXPECT_EQ(RasterImage_RotateFixed(gray.get(), 0, 0), 0);
    EXPECT_EQ(RasterImage_RotateFixedGrow(gray.get(), INT32_MAX, INT32_MIN), 0);
    EXPECT_EQ(RasterImage_RotateFixedFit(gray.get(), INT32_MAX, INT32_MIN, 1), 0);
    EXPECT_EQ(RasterImage_RotateDegrees(gray.get(), NAN), 0);
    EXPECT_EQ(RasterImage_RotateGrayByTable(gray.get(), 1, 17, 0), 0);
    EXPECT_EQ(RasterImage_RotateGrayByTable(colour.get(), 0, 0, 0), 0);
    // A zero angle counts as success, not as a refusal, yet it must leave the pixels alone too.
    // The comparisons at the end cover all the calls on the same two images.
    EXPECT_EQ(RasterImage_RotateGrayByTable(gray.get(), 0, 0, 0), 1);
    EXPECT_EQ(RasterImage_DeskewByTable(bits.get(), -17, 1), 0);
    EXPECT_EQ(RasterImage_DeskewByTable(colour.get(), 1, 1), 0);
    EXPECT_EQ(RasterImage_DeskewByTable(bits.get(), 0, 0), 1);
    EXPECT_EQ(RasterImage_ShearRotate(gray.get(), 16), 0);
    EXPECT_EQ(Picture(gray), Picture(RandomImage(Gray8, 30, 20)));
    EXPECT_EQ(Picture(bits), Picture(RandomImage(Bits1, 30, 20)));
}

TEST(Shear, ShiftsEachColumnOfTheImageAsItWas)
{
    for (const RasterKind kind : {Bits1, Gray8, Rgb24}) {
        for (const int step : {15, -15}) {
            const auto image = RandomImage(kind, 64, 300);
            const Picture before(image);
            ASSERT_EQ(RasterImage_ShearRotate(image.get(), step), 1);
            const Picture after(image);
            // Pixels that no source row reaches get all their bits set, whatever the kind.
            const uint32_t uncovered = kind == Bits1 ? 1 : kind == Gray8 ? 0xFF : 0xFFFFFF;
            for (int y = 0; y < 300; ++y) {
                for (int x = 0; x < 64; ++x) {
                    // In a Bits1 image the eight columns of a byte move together. In row 0 with
                    // step 15, column 7 comes from row 1 in Gray8 but from row 0 in Bits1.
                    const double shift = (kind == Bits1 ? x / 8 * 8 : x) * (step > 0 ? 0.08716 : -0.08716);
                    // Rounding down matters above the picture: column 10 of row 0 with step -15
                    // gives -0.37, which must become -1 and not row 0.
                    const auto from = static_cast<int>(std::floor(0.5 + y * 0.99619 + shift));
                    ASSERT_EQ(after.At(x, y), from >= 0 && from < 300 ? before.At(x, from) : uncovered)
                        << x << ", " << y;
                }
            }
        }
    }
}

} // namespace
} // namespace kit
