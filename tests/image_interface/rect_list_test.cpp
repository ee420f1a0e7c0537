/*
 * Checks how a binary image is split into rectangles of ink, and how pixels of a second image are
 * gathered under such rectangles. `Split` and `Gathered` copy the results into vectors and free
 * the lists, so the tests can compare plain values. Rectangles include their right and bottom
 * edges. Splitting changes a one-bit image into one byte per pixel, which is why several tests
 * look at the image afterwards.
 */
#include "image_interface/internal/rect_split.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"
#include "tests/support/pictures.h"

#include <array>

namespace framework::core::ocr {
namespace {

using namespace test;
using Rects = std::vector<kit::KitRect>;
using Samples = std::vector<std::array<int, 3>>;
using RectLists = KitTest;

// The list borrows the storage of `rects`, so it must not outlive or resize the vector, and it
// must not be passed to the routines that free lists.
RectList ListOf(Rects& rects)
{
    return {static_cast<int32_t>(rects.size()), rects.data()};
}

Rects Split(const kit::ImagePtr& image)
{
    // The image must be of a kind that can be split, as the result is used without a null check.
    RectList* list = RasterImage_SplitRects(image.get());
    Rects rects(list->rects, list->rects + list->count);
    RectList_Free(&list);
    EXPECT_EQ(list, nullptr);
    return rects;
}

Samples Gathered(Rects rects, const kit::ImagePtr& image, int dx, int dy)
{
    const RectList list = ListOf(rects);
    PixelList* pixels = RectList_GatherPixels(&list, image.get(), dx, dy);
    Samples samples;
    // A null result and an empty list both come out as no samples.
    for (int i = 0; pixels && i < pixels->count; ++i)
        samples.push_back({static_cast<int>(pixels->samples[i].value), pixels->samples[i].x, pixels->samples[i].y});
    PixelList_Free(&pixels);
    return samples;
}

TEST_F(RectLists, ARectangleGrowsDownWhileTheRunStaysTheSame)
{
    EXPECT_EQ(Split(Binary({"#.#", ".#.", "#.#"})),
              (Rects{{0, 0, 0, 0}, {2, 0, 2, 0}, {1, 1, 1, 1}, {0, 2, 0, 2}, {2, 2, 2, 2}}));
    // The runs 0 to 1 and 3 to 3 repeat in the second row, so both rectangles grow to two rows.
    // The third row is a single run from 0 to 3, which matches neither and starts a new rectangle,
    // and the shorter fourth row starts another.
    EXPECT_EQ(Split(Binary({"##.#", "##.#", "####", "###."})),
              (Rects{{0, 0, 1, 1}, {3, 0, 3, 1}, {0, 2, 3, 2}, {0, 3, 2, 3}}));
    EXPECT_EQ(RasterImage_SplitRects(Gray({{1}}).get()), nullptr);
}

TEST_F(RectLists, TheRectanglesCoverTheInkExactlyOnce)
{
    const auto image = RandomImage(kit::Bits1, 33, 20);
    Rects rects = Split(image);
    // The picture is taken after the split, so that it shows the converted image, which must equal
    // the same random pixels made as bytes.
    const Picture picture(image);
    EXPECT_EQ(picture, Picture(RandomImage(kit::Binary8, 33, 20)));
    const RectList list = ListOf(rects);
    EXPECT_EQ(RectList_Bounds(&list), (kit::KitRect{0, 0, 32, 19}));
    // The total area equals the ink count, and clearing all the rectangles below leaves no ink.
    // Together these rule out both overlaps and blank pixels inside a rectangle.
    EXPECT_EQ(RectList_Area(&list), std::count(image->rows[0], image->rows[0] + 33 * 20, 1));
    for (const kit::KitRect& rect : rects)
        EXPECT_EQ(RasterImage_ClearRect(image.get(), rect), 1);
    EXPECT_EQ(Split(image), Rects{});
    const RectList empty{};
    EXPECT_EQ(RectList_Bounds(&empty), (kit::KitRect{-31073, -31073, 0, 0}));
}

TEST_F(RectLists, TheRunRoutinesStayInsideTheImage)
{
    const auto image = Binary({"#.##"});
    int x = INT32_MIN;
    int end = 9;
    EXPECT_EQ(RasterImage_FindRun(image.get(), &x, 1, &end), 0);
    // A start far left of the image is allowed and finds the first run. The next call carries on
    // from what this one left behind and reaches the run from 2 to 3.
    EXPECT_EQ(RasterImage_FindRun(image.get(), &x, 0, &end), 1);
    EXPECT_EQ(RasterImage_FindRun(image.get(), &x, 0, &end), 1);
    EXPECT_EQ(std::pair(x, end), std::pair(2, 3));
    EXPECT_EQ(RasterImage_FindRun(image.get(), &(x = INT32_MAX), 0, &end), 0);
    EXPECT_EQ(RasterImage_IsSolidRowSpan(image.get(), 2, INT32_MAX, 0), 0);
    EXPECT_EQ(RasterImage_IsSolidRowSpan(image.get(), 3, 3, 0), 0);
    // Column 4 is one past the last, so the whole call is refused and no part is cleared. A
    // rectangle whose left edge lies beyond its right one counts as empty and succeeds without
    // clearing anything.
    EXPECT_EQ(RasterImage_ClearRect(image.get(), {0, 0, 4, 0}), 0);
    EXPECT_EQ(RasterImage_ClearRect(image.get(), {3, 0, 2, 0}), 1);
    EXPECT_EQ(Picture(image), Picture(Binary({"#.##"})));
}

TEST_F(RectLists, PixelsAreGatheredOnlyFromWellFormedRectanglesInsideTheImage)
{
    const auto gray = Gray({{1, 2, 3}, {4, 5, 6}});
    // The offset moves the rectangles before reading, so column 1 is read at column 2, giving 3
    // and 6. The samples carry the moved coordinates, in the order of the rectangles.
    EXPECT_EQ(Gathered({{1, 0, 1, 1}, {0, 0, 0, 0}}, gray, 1, 0), (Samples{{3, 2, 0}, {6, 2, 1}, {2, 1, 0}}));
    const auto colour = Colour({{{255, 255, 255}}});
    EXPECT_EQ(Gathered({{0, 0, 0, 0}}, colour, 0, 0), (Samples{{249, 0, 0}}));

    for (const auto& [dx, dy] : {std::pair(-1, 0), {1, 0}, {0, -1}, {0, 1}, {INT32_MAX, 0}})
        EXPECT_EQ(Gathered({{0, 0, 0, 0}}, colour, dx, dy), Samples{});
    // The first rectangle is fine, but the second has its left edge beyond its right one, and that
    // alone leaves the whole result empty.
    EXPECT_EQ(Gathered({{0, 0, 2, 1}, {2, 0, 0, 0}}, gray, 0, 0), Samples{});
    EXPECT_EQ(Gathered({}, gray, 0, 0), Samples{});
    EXPECT_EQ(Gathered({{0, 0, 0, 0}}, Bits({"#"}), 0, 0), Samples{});
}

TEST_F(RectLists, RunningOutOfMemoryGivesNoListAndLeavesTheImage)
{
    const auto colour = RandomImage(kit::Rgb24, 2, 1);
    const size_t failures = ForEachAllocationFailure([&](AllocationFailure& failure) {
        // The image is made anew for each run because a successful split converts it.
        const auto image = Bits({"#."});
        RectList* list = nullptr;
        PixelList* pixels = failure.During([&] {
            // If the split fails, the null list goes straight into the gathering, which must then
            // give null too.
            list = RasterImage_SplitRects(image.get());
            return RectList_GatherPixels(list, colour.get(), 0, 0);
        });
        EXPECT_EQ(pixels == nullptr, failure.Happened());
        // The list tells which state to expect: with one, the image has been converted; without
        // one, it must still be the one-bit original.
        EXPECT_EQ(Picture(image), Picture(list ? Binary({"#."}) : Bits({"#."})));
        PixelList_Free(&pixels);
        RectList_Release(list);
    });
    EXPECT_GT(failures, 0u);
}

} // namespace
} // namespace framework::core::ocr
