/*
 * Checks slope scoring, page-wide skew detection and line deskewing against synthetic pages whose
 * tilt is known beforehand. The scorers take striped rows and a box directly, while the page-level
 * calls take block text, so a failure in the first test points below the page level. Detection
 * answers 0 for a level page and also when memory runs out, so the memory test first makes sure
 * that its page gives clearly negative answers.
 */
#include "image_kit/analysis/line_deskew.h"
#include "image_kit/analysis/skew_detection.h"
#include "image_kit/analysis/skew_scoring.h"
#include "image_kit/geometry/bit_packing.h"
#include "tests/image_kit/analysis/pages.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"
#include "tests/support/pictures.h"

namespace kit {
namespace {

using namespace test;
using Skew = KitTest;

// Columns per row of movement. The scorers answer with a one-based, signed position in such a
// table: stripes that move a row every 7 columns give 2, and those that move the other way every 5
// give -4.
constexpr int kCoarseSlopes[] = {9, 7, 6, 5, 4, 3, 2};

/// Stripes, 25 rows thick and 10 apart, that move a row at each column where `moves` grows.
template <class Moves>
ImagePtr Stripes(Moves moves)
{
    auto page = BlankPage(201, 200);
    // Adding 350, ten whole periods, keeps the left side of % from going negative for the downward
    // slope, where -x / 5 reaches -40.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 201; ++x)
            page->rows[y][x] = (y + moves(x) + 350) % 35 < 25;
    return page;
}

TEST_F(Skew, TheSlopeWithTheMostClearLinesWins)
{
    const KitRect box = {0, 0, 200, 199};
    int strength = 0;
    EXPECT_EQ(Skew_ScoreTile(Stripes([](int) { return 0; })->rows, &box, &strength, kCoarseSlopes), 0);
    EXPECT_EQ(strength, 1);
    EXPECT_EQ(Skew_ScoreTile(Stripes([](int x) { return x / 7; })->rows, &box, &strength, kCoarseSlopes), 2);
    EXPECT_EQ(strength, 6);
    EXPECT_EQ(Skew_ScoreTile(Stripes([](int x) { return -x / 5; })->rows, &box, nullptr, kCoarseSlopes), -4);
    EXPECT_EQ(Skew_ScoreTile(Stripes([](int x) { return 17 * x; })->rows, &box, nullptr, kCoarseSlopes), kNoSlope);

    // A run of 1430 moves at the columns 14, 28, 42, 57 and so on; its neighbours lose a line here or there.
    const int runs[kRegionSlopeCount] = {1400, 1500, 1430, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // The run is in hundredths of a column, so a row is gained every 14.3 columns: 100 * 14 + 99 =
    // 1499 is the first value to pass 1430.
    const auto fractional = Stripes([](int x) { return (100 * x + 99) / 1430; });
    EXPECT_EQ(Skew_ScoreRegion(fractional->rows, &box, nullptr, runs), 3);
}

TEST_F(Skew, PositiveAnglesAreRoundedUpAndNegativeOnesTowardZero)
{
    // 4 rows in 28 columns is the coarse slope of 8.13 degrees.
    EXPECT_EQ(RasterImage_DetectSkew(BlockText(10, 24, 4).get()), 15);
    EXPECT_EQ(RasterImage_DetectSkew(BlockText(10, 24, -4).get()), -14);
    EXPECT_EQ(RasterImage_DetectSkew(BlockText(10, 24).get()), 0);
    EXPECT_EQ(RasterImage_DetectSkew(BlankPage(300, 300).get()), 0);
}

TEST_F(Skew, ALevelOrBlankPageIsLeftUnturnedAndPacked)
{
    // The answer 2 stands for a page that needed no turning. Both outputs keep the 99 put in
    // beforehand, so a caller can't rely on them being written, yet the page still ends up packed.
    for (const ImagePtr& page : {BlockText(4, 10), BlankPage(30, 30)}) {
        const int width = page->width;
        int coarse = 99;
        int fine = 99;
        EXPECT_EQ(RasterImage_DeskewLines(page.get(), &coarse, &fine), 2);
        EXPECT_EQ(std::tuple(coarse, fine, page->width, page->kind), std::tuple(99, 99, width, Bits1));
    }
}

TEST_F(Skew, LackOfMemoryIsNeverTakenForAResult)
{
    // Builds a new packed page for each attempt, because deskewing changes the page it is given.
    const auto skewed = [] {
        auto page = BlockText(5, 14, -3);
        ReplaceWithPacked(page.get(), *page);
        return page;
    };
    const int sines = RasterImage_DeskewLines(skewed().get(), nullptr, nullptr);
    const int angle = RasterImage_DetectSkew(skewed().get());
    ASSERT_LT(sines, -900);
    ASSERT_LT(angle, -8);

    ForEachAllocationFailure([&](AllocationFailure& failure) {
        const auto page = skewed();
        const int answer = failure.During([&] { return RasterImage_DeskewLines(page.get(), nullptr, nullptr); });
        EXPECT_EQ(answer, failure.Happened() ? 0 : sines);
        EXPECT_TRUE(HasPixels(page.get()));
    });
    ForEachAllocationFailure([&](AllocationFailure& failure) {
        const auto page = skewed();
        const int answer = failure.During([&] { return RasterImage_DetectSkew(page.get()); });
        EXPECT_EQ(answer, failure.Happened() ? 0 : angle);
    });
}

TEST_F(Skew, AFrameIsLeftOutOfTheVote)
{
    const auto page = BlockText(10, 24, 4);
    // Characters start at column 40 and repeat every 28, so a step of 84 keeps each two-column
    // rule in a gap between characters. The rule along the top then joins them into one frame.
    for (int x = 36; x < page->width; x += 84)
        FillBox(*page, x, 10, 2, page->height - 20);
    FillBox(*page, 36, 10, page->width - 40, 2);
    EXPECT_EQ(RasterImage_DetectSkew(page.get()), 15);
}

TEST_F(Skew, TooManySpecksEndTheDetectionUnlessTheirValueLetsThemBeRemoved)
{
    for (const uint8_t speck : {uint8_t{1}, uint8_t{255}}) {
        const auto text = BlockText(10, 24, 4);
        const auto page = BlankPage(text->width, text->height + 80);
        // One copy moves the whole text because the rows lie end to end and both pages have the
        // same width.
        std::copy_n(text->rows[0], text->width * text->height, page->rows[0]);
        // Steps of two leave a blank cell around each speck, so no two touch, even diagonally, and
        // each is a component of its own.
        for (int y = text->height; y < page->height - 2; y += 2)
            for (int x = 2; x < page->width - 2; x += 2)
                page->rows[y][x] = speck;
        EXPECT_EQ(RasterImage_DetectSkew(page.get()), speck == 255 ? 15 : 0);
    }
}

TEST_F(Skew, ADeskewedPageIsLevelAndItsRegionBoxFitsIt)
{
    const auto page = BlockText(6, 24, -4);
    const int height = page->height;
    int coarse = 0;
    ASSERT_NE(RasterImage_DeskewLines(page.get(), &coarse, nullptr), 0);
    EXPECT_EQ(coarse, -3);
    EXPECT_GT(page->height, height);
    // The box corners are inclusive, so a box around the whole page ends at width - 1 and height -
    // 1.
    EXPECT_EQ(MakeRect(page->left, page->top, page->right, page->bottom),
              MakeRect(0, 0, page->width - 1, page->height - 1));
    EXPECT_EQ(RasterImage_DetectSkew(page.get()), 0);
}

} // namespace
} // namespace kit
