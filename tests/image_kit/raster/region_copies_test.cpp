/*
 * Copies small pictures into one another and compares both the answer and the destination
 * afterwards. The tests pin down which pairs of kinds are refused with 0, how a box is cut to both
 * images, and when the resolution comes along.
 */
#include "image_kit/raster/region_copies.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

using namespace test;

TEST(RegionCopies, InkIsConvertedInsideTheBoxAndBothImages)
{
    // Box edges are inclusive. Column 0 lies left of the box and column 3 beyond the 3-pixel
    // source, so only columns 1 and 2 change: #.## becomes ##.#.
    constexpr KitRect kBox{1, -4, 90, 90};
    for (const auto& source : {Bits({".#."}), Binary({".#."})}) {
        const std::pair<ImagePtr, ImagePtr> cases[] = {{Bits({"#.##", "####"}), Bits({"##.#", "####"})},
                                                       {Binary({"#.##"}), Binary({"##.#"})},
                                                       {Gray({{7, 7, 7, 7}}), Gray({{7, 0, 255, 7}})},
                                                       {RandomImage(Rgb24, 4, 1), RandomImage(Rgb24, 4, 1)}};
        for (const auto& [dest, expected] : cases) {
            EXPECT_EQ(RasterImage_CopyRegion(dest.get(), source.get(), &kBox), 1);
            EXPECT_EQ(Picture(dest), Picture(expected));
        }
    }
}

TEST(RegionCopies, OnlyACopyWithoutABoxTakesTheResolutions)
{
    const auto source = Gray({{1, 2}, {3, 4}});
    source->yResolution = 72;
    const auto dest = Gray({{9, 9, 9}});
    const KitRect box{1, 0, 1, 0};
    // Column 2 exists in the destination but not in the 2-pixel source, so nothing overlaps and
    // the copy must answer 0.
    const KitRect outside{2, 0, 2, 0};
    EXPECT_EQ(RasterImage_CopyRegion(dest.get(), source.get(), nullptr), 0);
    EXPECT_EQ(RasterImage_CopyRegionGray8(dest.get(), Binary({"#"}).get(), nullptr), 0);
    EXPECT_EQ(RasterImage_CopyRegionGray8(dest.get(), source.get(), &outside), 0);
    EXPECT_EQ(RasterImage_CopyRegionGray8(dest.get(), source.get(), &box), 1);
    EXPECT_EQ(Picture(dest), Picture(Gray({{9, 2, 9}})));
    EXPECT_EQ(dest->yResolution, 300);
    EXPECT_EQ(RasterImage_CopyRegionGray8(dest.get(), source.get(), nullptr), 1);
    EXPECT_EQ(Picture(dest), Picture(Gray({{1, 2, 9}})));
    EXPECT_EQ(dest->yResolution, 72);
}

TEST(RegionCopies, ARawCopyRelabelsOnlyRowsThatFitTheKind)
{
    const auto dest = Gray({{9, 9}});
    EXPECT_EQ(RasterImage_CopyRegionRaw(dest.get(), RandomImage(Rgb24, 2, 1).get(), nullptr), 0);
    EXPECT_EQ(RasterImage_CopyRegionRaw(dest.get(), Bits({"##"}).get(), nullptr), 0);
    EXPECT_EQ(Picture(dest), Picture(Gray({{9, 9}})));
    // The three source pixels are cut to the two that a destination row holds, and the result
    // compares as Binary, no longer as Gray.
    EXPECT_EQ(RasterImage_CopyRegionRaw(dest.get(), Binary({"#.#"}).get(), nullptr), 1);
    EXPECT_EQ(Picture(dest), Picture(Binary({"#."})));
}

} // namespace
} // namespace kit
