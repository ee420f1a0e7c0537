/*
 * Copies boxes out of images and checks size, pixels and description against the source. A Picture
 * of the whole source is the reference, and ExpectPartOf compares a copy with the matching part of
 * it. Further tests cover the fitting of odd boxes, the spare bits of packed rows and replacing an
 * image by its own copy.
 */
#include "image_kit/raster/duplicate.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kit {
namespace {

using namespace test;

ImagePtr Duplicate(const ImagePtr& source, KitRect box)
{
    return ImagePtr(RasterImage_Duplicate(source.get(), &box));
}

// The ASSERT macros need a function returning void, and a failure ends this helper but not the
// loop that called it.
void ExpectPartOf(const Picture& whole, const ImagePtr& copy, KitRect part)
{
    ASSERT_EQ(std::tie(copy->width, copy->height), std::tuple(part.Width(), part.Height()));
    const Picture picture(copy);
    for (int y = 0; y < copy->height; ++y) {
        for (int x = 0; x < copy->width; ++x)
            ASSERT_EQ(picture.At(x, y), whole.At(part.left + x, part.top + y)) << "from column " << part.left;
    }
}

TEST(Duplicate, CopiesEveryRangeOfColumnsInEveryKind)
{
    for (const RasterKind kind : kAllKinds) {
        const auto source = WithSeparateRows(*RandomImage(kind, 24, 5));
        const Picture whole(source);
        for (int left = 0; left < 24; ++left) {
            // Right starts one beyond left because a box whose edges coincide is taken as the
            // whole image.
            for (int right = left + 1; right < 24; ++right)
                ExpectPartOf(whole, Duplicate(source, MakeRect(left, 1, right, 4)), MakeRect(left, 1, right, 4));
        }
    }
}

TEST(Duplicate, FitsTheBoxToTheImage)
{
    const auto source = RandomImage(Gray8, 20, 20);
    // Each pair holds the box asked for and the part expected. An empty or reversed box gives the
    // whole image. A negative left moves the box without shrinking it, so -5..4 becomes 0..9, and
    // a box wholly beyond the image keeps its size of 3 by 2 but starts at 0, 0.
    const std::pair<KitRect, KitRect> cases[] = {
        {{3, 2, 3, 9}, {0, 0, 19, 19}},   {{3, 9, 5, 2}, {0, 0, 19, 19}},
        {{-5, 0, 4, 4}, {0, 0, 9, 4}},    {{19, 15, 30, 30}, {19, 15, 19, 19}},
        {{20, 25, 22, 26}, {0, 0, 2, 1}}, {{INT16_MIN, INT16_MIN, INT16_MAX, INT16_MAX}, {0, 0, 19, 19}},
    };
    for (const auto& [box, part] : cases)
        ExpectPartOf(Picture(source), Duplicate(source, box), part);
}

TEST(Duplicate, ClearsTheBitsBeyondTheBox)
{
    const auto ink = CreateImage(24, 2, Bits1, 1, nullptr);
    // Five columns fill the top five bits of the byte, 0xF8.
    EXPECT_EQ(Duplicate(ink, {8, 0, 12, 1})->rows[0][0], 0xF8);
    // Ten columns, shifted by three bits, leave two in the second byte, 0xC0.
    EXPECT_EQ(Duplicate(ink, {3, 0, 12, 1})->rows[1][1], 0xC0);
}

TEST(Duplicate, KeepsTheDescriptionAndMovesTheRegionBox)
{
    const auto source = RandomImage(Gray8, 20, 20);
    RasterImage_SetHalfResolution(source.get());
    std::tie(source->xResolution, source->yResolution, source->attributes) =
        std::tuple<int16_t, int16_t, uint8_t>(72, 96, 2);
    std::tie(source->left, source->right, source->top, source->bottom) =
        std::tuple<int16_t, int16_t, int16_t, int16_t>(2, 18, 7, 9);

    const auto part = Duplicate(source, {5, 5, 14, 14});
    EXPECT_EQ(std::tie(part->kind, part->xResolution, part->yResolution, part->attributes),
              std::tuple(0x8004, 72, 96, 2));
    // The region moves by the box's corner and is cut to the copy: 2 - 5 becomes 0, 18 - 5 = 13
    // becomes 9, and rows 7..9 become 2..4.
    EXPECT_EQ(std::tie(part->left, part->right, part->top, part->bottom), std::tuple(0, 9, 2, 4));
    const ImagePtr whole(RasterImage_Duplicate(source.get(), nullptr));
    EXPECT_EQ(std::tie(whole->left, whole->right, whole->top, whole->bottom), std::tuple(2, 18, 7, 9));
}

TEST(Duplicate, MayReplaceItsOwnSourceButNeverLosesIt)
{
    // Ownership is released because the call swaps the raw pointer, and the last line takes it
    // back.
    RasterImage* image = Gray({{1, 2, 3}, {4, 5, 6}}).release();
    const KitRect box{1, 0, 2, 1};
    EXPECT_EQ(RasterImage_ReplaceWithDuplicate(&image, image, &box), 1);
    EXPECT_EQ(RasterImage_ReplaceWithDuplicate(&image, Gray({}).get(), nullptr), 0);
    EXPECT_EQ(Picture(ImagePtr(image)), Picture(Gray({{2, 3}, {5, 6}})));
}

TEST(Duplicate, PackedBytesBecomePixels)
{
    const ImagePtr copy(RasterImage_DuplicatePackedAsBytes(Bits({"#.#......#"}).get(), nullptr));
    EXPECT_EQ(std::tie(copy->kind, copy->width, copy->right), std::tuple(Binary8, 2, 1));
    // Each source byte becomes one pixel value: "#.#....." is 0xA0 and ".#" is 0x40.
    EXPECT_EQ(std::tie(copy->rows[0][0], copy->rows[0][1]), std::tuple(0xA0, 0x40));
}

} // namespace
} // namespace kit
