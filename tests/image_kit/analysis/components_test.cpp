/*
 * Compares connected component labelling with a plain flood fill, and checks the editing of
 * component lists and the reduction of images. `Flood` and `FloodAll` give the reference answer,
 * while `PixelsOf` turns a labelled list into the same form, so equality covers both the pixels
 * and the order of the components. Labelling and flooding write to the pixels they read, so the
 * comparison builds a fresh image for either side. The later tests look at limited room, failing
 * allocations, box erasing and the order of the pixels.
 */
#include "image_kit/analysis/components.h"

#include "image_kit/analysis/component_editing.h"
#include "image_kit/analysis/reductions.h"
#include "tests/image_kit/analysis/pages.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"
#include "tests/support/pictures.h"

#include <random>
#include <set>

namespace kit {
namespace {

using namespace test;
using Components = KitTest;
using Pixels = std::set<std::pair<int, int>>;

void Flood(RasterImage& image, const KitRect& area, int x, int y, bool diagonals, Pixels& found)
{
    // The bounds come first because the exchange reads and clears the pixel. Clearing it also
    // marks it as visited, which ends the recursion, including the call for the pixel itself where
    // dx and dy are both 0.
    if (x < area.left || x > area.right || y < area.top || y > area.bottom || !std::exchange(image.rows[y][x], 0))
        return;
    found.emplace(x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (diagonals || dx == 0 || dy == 0)
                Flood(image, area, x + dx, y + dy, diagonals, found);
}

// Takes the image by value because the fill destroys its ink. A component is listed when the scan
// meets its first pixel, so scanning by columns changes the order: with a height of 90, step 90 is
// the top of the second column.
std::vector<Pixels> FloodAll(ImagePtr image, const KitRect& area, bool diagonals, bool byColumns)
{
    std::vector<Pixels> all;
    for (int i = 0; i < area.Width() * area.Height(); ++i) {
        const int x = area.left + (byColumns ? i / area.Height() : i % area.Width());
        const int y = area.top + (byColumns ? i % area.Height() : i / area.Width());
        if (image->rows[y][x])
            Flood(*image, area, x, y, diagonals, all.emplace_back());
    }
    return all;
}

std::vector<Pixels> PixelsOf(ComponentList* labelled)
{
    // Takes ownership of the list, which must not be null.
    const ComponentListPtr list(labelled);
    std::vector<Pixels> all;
    for (const ComponentRecord& record : list->Records()) {
        Pixels& pixels = all.emplace_back();
        for (const auto [x, y] : record.Pixels())
            pixels.emplace(x, y);
        const auto [top, bottom] = std::ranges::minmax(record.Pixels(), {}, &ComponentPixel::y);
        EXPECT_EQ(std::pair(record.minY, record.maxY), std::pair(top.y, bottom.y));
        // The set is ordered by x first, so its ends give the leftmost and rightmost columns.
        EXPECT_EQ(record.minX, pixels.begin()->first);
        EXPECT_EQ(record.width, pixels.rbegin()->first - record.minX + 1);
        // A set drops duplicates, so equal counts also show that no pixel is listed twice.
        EXPECT_EQ(record.pixelCount, pixels.size());
    }
    return all;
}

ImagePtr Blots(int height)
{
    // The seed is fixed, so equal heights give equal images, and two calls can feed the two sides
    // of a comparison.
    std::mt19937 random(7);
    auto image = BlankPage(50, height);
    // A left edge of at most 46 keeps a box of four inside the 50 columns, and the rows are
    // limited likewise. The ink is 200 to show that values other than 1 count as ink.
    for (int i = 0; i < height; ++i)
        FillBox(*image, static_cast<int>(random() % 47), static_cast<int>(random() % (height - 3)), 4, 4, 200);
    return WithSeparateRows(*image);
}

// The pixels stand in every second column of a single row, so they do not touch even diagonally
// and each is a component of its own.
ImagePtr LonePixels(int count)
{
    auto image = BlankPage(2 * count, 1);
    for (int i = 0; i < count; ++i)
        image->rows[0][2 * i] = 9;
    return image;
}

TEST_F(Components, EveryLabellingAgreesWithAFloodFill)
{
    for (const int diagonals : {0, 1}) {
        EXPECT_EQ(PixelsOf(Components_Label(Blots(300)->rows, 50, 300, diagonals)),
                  FloodAll(Blots(300), {0, 0, 49, 299}, diagonals, false));
        // With 301 rows the first and last rows are left out, whereas 300 rows are labelled in
        // full. `Components_LabelLarge` leaves them out even for 40 rows.
        EXPECT_EQ(PixelsOf(Components_Label(Blots(301)->rows, 50, 301, diagonals)),
                  FloodAll(Blots(301), {0, 1, 49, 299}, diagonals, false));
        EXPECT_EQ(PixelsOf(Components_LabelLarge(Blots(40)->rows, 50, 40, diagonals)),
                  FloodAll(Blots(40), {0, 1, 49, 38}, diagonals, false));
        EXPECT_EQ(PixelsOf(Components_LabelByColumns(Blots(90)->rows, 50, 90, diagonals)),
                  FloodAll(Blots(90), {0, 0, 49, 89}, diagonals, true));
        // The region is given as left, right, top, bottom, all inclusive, while the rectangle for
        // the flood fill is left, top, right, bottom.
        EXPECT_EQ(PixelsOf(Components_LabelRegion(Blots(90)->rows, 5, 40, 10, 70, diagonals)),
                  FloodAll(Blots(90), {5, 10, 40, 70}, diagonals, false));
    }
}

TEST_F(Components, ThereIsRoomForOneInTenPixels)
{
    const auto few = LonePixels(9);
    // Room is counted from the ink pixels, so nine of them leave room for 9 / 10 = 0 components
    // and there is no list. The ink has still been rewritten from 9 to 1.
    EXPECT_EQ(Components_Label(few->rows, 18, 1, 1), nullptr);
    EXPECT_EQ(few->rows[0][16], 1);

    const auto many = LonePixels(100);
    // A hundred ink pixels give room for ten components. This routine returns those ten and leaves
    // the other 90 pixels marked with 2, whereas the two below give no list at all, and the one by
    // columns also sets an error.
    EXPECT_EQ(PixelsOf(Components_Label(many->rows, 200, 1, 1)).size(), 10u);
    EXPECT_EQ(std::count(many->rows[0], many->rows[0] + 200, 2), 90);
    EXPECT_EQ(Components_LabelRegion(many->rows, 0, 199, 0, 0, 1), nullptr);
    EXPECT_EQ(ErrorCode(), kErrorNone);
    EXPECT_EQ(Components_LabelByColumns(many->rows, 200, 1, 1), nullptr);
    EXPECT_EQ(ErrorCode(), kErrorImageProcess);
    EXPECT_EQ(std::count(many->rows[0], many->rows[0] + 200, 1), 100);
}

TEST_F(Components, AreErasedFlippedAndRemovedAlsoWhenMemoryRunsOut)
{
    ForEachAllocationFailure([](AllocationFailure& failure) {
        const auto image = BlankPage(100, 50);
        FillBox(*image, 0, 0, 10, 5);
        FillBox(*image, 20, 10, 4, 4);
        FillBox(*image, 40, 20, 4, 4);
        const Picture before(image);
        const ComponentListPtr list = failure.During([&] {
            ComponentListPtr labelled(Components_Label(image->rows, 100, 50, 0));
            // When the labelling failed, the list is null here, and the removal must put up with
            // that.
            Components_Remove(labelled.get(), 1, image->rows);
            return labelled;
        });
        if (!list) {
            EXPECT_EQ(Picture(image), before);
            return;
        }
        ASSERT_EQ(list->count, 2);
        Component_Erase(&list->records[1], image->rows);
        // Removing a record erased the pixels of the second box, and `Component_Erase` those of
        // the third, which has moved up to index 1.
        EXPECT_EQ(image->rows[10][20] + image->rows[20][40], 0);

        Components_Flip180(list.get(), 100, 50);
        const ComponentRecord& flipped = list->records[0];
        EXPECT_EQ(MakeRect(flipped.minX, flipped.minY, flipped.maxX, flipped.maxY), (KitRect{90, 45, 99, 49}));
        EXPECT_EQ(flipped.pixels[1].y, 48) << "the pixel below the seed was found first";
        // The flip passes over an erased record. Had it been turned, its columns 40 to 43 would
        // have become 56 to 59.
        EXPECT_EQ(list->records[1].minX, 40);

        // Going from the back keeps index 0 valid, and the list gives up its array with the last
        // record.
        Components_Remove(list.get(), 1, image->rows);
        Components_Remove(list.get(), 0, image->rows);
        EXPECT_EQ(list->records, nullptr);
    });
}

TEST_F(Components, AScaledBoxIsErasedAlwaysOrOnlyWhenItStandsAlone)
{
    // The record spans 10 to 11 in both directions. Times three that gives 30 and 33, the corners
    // of the box drawn below.
    const ComponentRecord record = {0, 10, 11, 10, 11, 2, 2, nullptr, 0};
    const auto inkAfter = [&](int mode, int otherX) {
        const auto image = BlankPage(80, 80);
        FillBox(*image, 30, 30, 4, 4);
        image->rows[33][otherX] = 1;
        Component_EraseScaled(&record, image.get(), 3, mode);
        return std::count(image->rows[0], image->rows[0] + 80 * 80, 1);
    };
    // The box holds 16 pixels and the lone one makes 17, so 1 means erased and 17 means kept. Mode
    // 0 ignores the neighbour. Mode 1 keeps the box when there is ink at column 25 or 36, but not
    // for ink at 24 or 37.
    EXPECT_EQ(inkAfter(0, 36), 1);
    EXPECT_EQ(inkAfter(1, 36), 17);
    EXPECT_EQ(inkAfter(1, 37), 1);
    EXPECT_EQ(inkAfter(1, 25), 17);
    EXPECT_EQ(inkAfter(1, 24), 1);
}

TEST_F(Components, ReductionsTakeWholeBlocksOnly)
{
    // Blocks of two fit twice across and once down, so the fifth column and the third row, all
    // nines, must have no influence.
    const auto image = Gray({{0, 0, 7, 0, 9}, {0, 5, 0, 0, 9}, {9, 9, 9, 9, 9}});
    const ImagePtr any(RasterImage_ReduceBinary(image.get(), 2, 0));
    EXPECT_EQ(Picture(any), Picture(Binary({"##"})));
    EXPECT_EQ(any->xResolution, 150);
    // The copy is handed over with its ownership, so `image` stays usable for the checks below.
    // Sampling takes the top left pixel of a block, hence 0 for the first one although it contains
    // a 5.
    const ImagePtr sampled(RasterImage_ReduceSample(WithSeparateRows(*image).release(), 2, 1));
    EXPECT_EQ(std::pair(sampled->rows[0][0], sampled->rows[0][1]), (std::pair<uint8_t, uint8_t>(0, 7)));
    EXPECT_EQ(RasterImage_ReduceBinary(image.get(), 1, 1), nullptr);
    EXPECT_EQ(RasterImage_ReduceBinary(Bits({"####", "####"}).get(), 2, 1), nullptr);
    ForEachAllocationFailure([&](AllocationFailure& failure) {
        const ImagePtr reduced(failure.During([&] { return RasterImage_ReduceBinary(image.get(), 2, 0); }));
        EXPECT_NE(reduced != nullptr, failure.Happened());
    });
}

TEST_F(Components, ListsPixelsBreadthFirstWithTheDiagonalsLast)
{
    using Point = std::pair<int, int>;
    const auto image = Binary({".#...#", //
                               "###.#.", //
                               "...#..", //
                               "..#.#.", //
                               ".....#"});
    const ComponentListPtr list(Components_Label(image->rows, 6, 5, kEightNeighbours));
    ASSERT_TRUE(list);
    std::vector<Point> order;
    for (const auto [x, y] : list->records[0].Pixels())
        order.emplace_back(x, y);
    // The seed lists (1, 0), then (1, 1) below it, then its diagonals (0, 1) and (2, 1). From (3,
    // 2) come (4, 1), (2, 3) and (4, 3), and only then their own neighbours: (5, 0) through (4,
    // 1), before (5, 4) through (4, 3). A depth-first walk would reach (5, 0) directly after (4,
    // 1).
    EXPECT_EQ(order,
              (std::vector<Point>{{1, 0}, {1, 1}, {0, 1}, {2, 1}, {3, 2}, {4, 1}, {2, 3}, {4, 3}, {5, 0}, {5, 4}}));
}

} // namespace
} // namespace kit
