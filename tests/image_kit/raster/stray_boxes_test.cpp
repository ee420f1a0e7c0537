/*
 * Runs each image operation a thousand times on random images with random, often senseless boxes.
 * Every operation is wrapped to the same signature, so one loop can check them all: a result of 0
 * must leave the first image as it was. The random sequence is seeded with a constant, which makes
 * a failure repeatable.
 */
#include "image_kit/raster/block_moves.h"
#include "image_kit/raster/box_drawing.h"
#include "image_kit/raster/crops.h"
#include "image_kit/raster/erasing.h"
#include "image_kit/raster/ink_measures.h"
#include "image_kit/raster/region_copies.h"
#include "tests/support/pictures.h"

#include <gtest/gtest.h>

#include <random>

namespace kit {
namespace {

using namespace test;

/// Crops answer whether they gave an image, after reading all of it.
bool IsImage(RasterImage* crop)
{
    // ImagePtr takes the crop over, so it is disposed of when this expression ends.
    return Picture(ImagePtr(crop)) != Picture(nullptr);
}

// Every row is a block of its own, so the address sanitizer sees any access beyond one.
TEST(StrayBoxes, NeverLeadOutsideTheRowsAndARefusalChangesNothing)
{
    using Image = RasterImage*;
    // Lambdas without captures convert to plain function pointers; those that need no second image
    // or box ignore the argument.
    int (*const operations[])(Image, Image, KitRect*) = {
        [](Image a, Image b, KitRect* r) { return RasterImage_CopyRegion(a, b, r); },
        [](Image a, Image b, KitRect* r) { return RasterImage_CopyRegionGray8(a, b, r); },
        [](Image a, Image b, KitRect* r) { return RasterImage_CopyRegionRaw(a, b, r); },
        [](Image a, Image b, KitRect*) { return RasterImage_CopyRegionRaw(a, b, nullptr); },
        [](Image a, Image b, KitRect*) { return RasterImage_AndMask(a, b); },
        [](Image a, Image, KitRect*) { return RasterImage_ClearEdgeColumns(a); },
        [](Image a, Image, KitRect* r) { return RasterImage_FillOutsideBox(a, r, 1); },
        [](Image a, Image, KitRect* r) { return RasterImage_MoveBlock(a, r->top, r->left, r); },
        [](Image a, Image, KitRect* r) { return RasterImage_MoveBlockToOrigin(a, r); },
        [](Image a, Image, KitRect* r) { return RasterImage_DrawBox(a, r); },
        [](Image a, Image, KitRect* r) { return RasterImage_DrawThickBoxRgb(a, r, 0); },
        [](Image a, Image, KitRect* r) -> int { return IsImage(RasterImage_CropToBinary(a, r, r->top % 2)); },
        [](Image a, Image, KitRect* r) -> int { return IsImage(RasterImage_CropToGray(a, r)); },
        [](Image a, Image, KitRect* r) -> int { return IsImage(RasterImage_CropView(a, r, 1)); },
        [](Image a, Image, KitRect* r) -> int {
            // The 8 passed to both counts matches the size of this array, which must grow with it.
            uint16_t counts[8];
            return RasterImage_CountRowInk(a, r->left, r->top, r->right, 8, counts) &&
                   RasterImage_CountColumnInk(a, r->left, r->top, 8, r->bottom, counts);
        },
    };
    std::mt19937 random(1);
    const auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
    // The values lie at the 16-bit limits and around 0, 8 and 16, where bytes of packed pixels
    // begin; 0 stands twice so that it is picked more often.
    constexpr int16_t kEdges[] = {INT16_MIN, -1, 0, 0, 1, 3, 7, 8, 9, 15, 16, 17, INT16_MAX};
    constexpr int kSides[] = {0, 1, 2, 8, 9, 16, 17};
    const auto anyImage = [&] { return WithSeparateRows(*RandomImage(pick(kAllKinds), pick(kSides), pick(kSides))); };

    for (const auto& operation : operations) {
        SCOPED_TRACE(&operation - operations);
        int accepted = 0;
        for (int i = 0; i < 1000; ++i) {
            const auto image = anyImage();
            const Picture before(image);
            // The four edges are picked independently, so a box may be reversed, empty or wholly
            // outside the image.
            KitRect box{pick(kEdges), pick(kEdges), pick(kEdges), pick(kEdges)};
            const int result = operation(image.get(), anyImage().get(), &box);
            const Picture after(image);
            ASSERT_TRUE(result || after == before);
            accepted += result;
        }
        // Without this, an operation that refused everything would pass the loop above.
        EXPECT_GT(accepted, 0);
        // The temporary array lives until the end of the full expression, so its box is still
        // valid during the call.
        EXPECT_EQ(operation(nullptr, nullptr, std::array{KitRect{0, 0, 1, 1}}.data()), 0);
    }
}

} // namespace
} // namespace kit
