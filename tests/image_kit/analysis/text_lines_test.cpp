/*
 * Checks the stages that turn a page of text into plain line shapes: closing gaps, smearing,
 * measuring lines and plotting components. Small pictures written out by hand pin down the gap and
 * run rules, and block text with known sizes serves for the stages that need real lines. Pages are
 * packed before normalizing, and the result is compared in the same form as the expected page,
 * either both packed or both unpacked.
 */
#include "image_kit/analysis/component_editing.h"
#include "image_kit/analysis/line_shapes.h"
#include "image_kit/analysis/line_stats.h"
#include "image_kit/analysis/smearing.h"
#include "image_kit/geometry/bit_packing.h"
#include "tests/image_kit/analysis/pages.h"
#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

using namespace test;

TEST(Smearing, FillsOnlyShortInnerGapsWithTheInkThatEndsThem)
{
    const auto image =
        Gray({{0, 1, 0, 0, 7, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 0, 4, 0, 5, 5, 0, 0, 0, 6}});
    EXPECT_EQ(Rows_FillShortGaps(image->rows, 3, 2, 10), 0);
    // With a limit of 3, gaps of one or two zeros close and gaps of three stay. The gap between 1
    // and 7 takes the 7 on its right, and zeros before the first or after the last ink are left
    // alone.
    EXPECT_EQ(Rows_FillShortGaps(image->rows, 3, 3, 10), 1);
    EXPECT_EQ(Picture(image),
              Picture(Gray(
                  {{0, 1, 7, 7, 7, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 4, 4, 5, 5, 5, 0, 0, 0, 6}})));
}

TEST(Smearing, KeepsTheRunsThatAreLongerThanItsWidth)
{
    const auto image = Binary({"###.##.", "#.#####", "#.#...#"});
    EXPECT_EQ(Picture(ImagePtr(RasterImage_SmearRows(2, image.get()))),
              Picture(Binary({"###....", "..#####", "......."})));
    // The five cells of the middle row reach the last column and survive a width of 5, while at
    // width 2 the pair in the top row, which stops short of the edge, is dropped.
    EXPECT_EQ(Picture(ImagePtr(RasterImage_SmearRows(5, image.get()))),
              Picture(Binary({".......", "..#####", "......."})));
    EXPECT_EQ(Picture(ImagePtr(RasterImage_SmearColumns(3, image.get()))),
              Picture(Binary({"#.#....", "#.#....", "#.#...."})));
    EXPECT_EQ(Picture(ImagePtr(RasterImage_SmearColumns(0, image.get()))), Picture(image));
    EXPECT_EQ(RasterImage_SmearColumns(8, BlankPage(8, 100).get()), nullptr);
    EXPECT_EQ(RasterImage_SmearRows(-1, image.get()), nullptr);
}

TEST(LineStats, RecordTheFirstEightLinesOfLikeCharacters)
{
    const auto page = BlockText(10, 7);
    // Covers the second of the ten lines with larger characters, 24 by 40 instead of 22 by 30, so
    // that it holds both maxima.
    for (int i = 0; i < 7; ++i)
        FillBox(*page, 40 + 28 * i, 100, 24, 40);
    const ComponentListPtr list = LabelImage(*page, kFourNeighbours).list;
    TextLineStats stats{};
    ASSERT_EQ(Components_LineStats(list.get(), &stats), 1);

    EXPECT_EQ(stats.lineCount, 8);
    EXPECT_EQ(stats.heightSamples, 8 * 6) << "a line's first character has none before it";
    // Integer division: 250 / 8 gives 31.
    EXPECT_EQ(stats.meanHeight, (7 * 30 + 40) / 8);
    EXPECT_EQ(std::pair(stats.tallest.avgHeight, stats.widest.avgWidth), (std::pair<uint16_t, uint16_t>(40, 24)));
    EXPECT_EQ(std::pair(stats.shortest.avgHeight, stats.narrowest.avgWidth), (std::pair<uint16_t, uint16_t>(30, 22)));
    TextLineRecord line{};
    ASSERT_EQ(TextLineRecord_Copy(&line, &stats.lines[1]), 1);
    // The box starts at the second character, 40 + 28 = 68, and ends with the seventh, 40 + 6 * 28
    // + 24 - 1 = 231.
    EXPECT_EQ(MakeRect(line.minX, line.minY, line.maxX, line.maxY), (KitRect{68, 100, 231, 139}));
}

TEST(LineShapes, AreTheLongLinesMovedToColumnOneWithTheOuterOnesMovedOutward)
{
    const auto page = BlockText(4, 10);
    // Erases the third line from its third character on. The two that remain make it too short to
    // become a shape.
    FillBox(*page, 96, 160, 240, 30, 0);
    ASSERT_TRUE(ReplaceWithPacked(page.get(), *page));
    ASSERT_EQ(RasterImage_NormalizeLines(page.get()), 1);

    const auto expected = BlankPage(page->width, page->height);
    // Ten characters span 9 * 28 + 22 = 274 columns. The first and last lines move outward by 15,
    // half their height, and the line between them keeps its row.
    for (const int top : {40 - 15, 100, 220 + 15})
        FillBox(*expected, 1, top, 274, 30);
    ASSERT_TRUE(ReplaceWithPacked(expected.get(), *expected));
    EXPECT_EQ(Picture(page), Picture(expected));
}

TEST(LineShapes, APageWithoutTextComesBackUnpacked)
{
    // The answer is 0, but the page has still changed: it is unpacked and the one-cell gap in its
    // top row is closed.
    const auto page = Bits({"#.#.", "....", "...#"});
    EXPECT_EQ(RasterImage_NormalizeLines(page.get()), 0);
    EXPECT_EQ(Picture(page), Picture(Binary({"###.", "....", "...#"})));
}

TEST(LineShapes, WhatIsPlottedBeyondAnEdgeLandsOnIt)
{
    ComponentPixel pixels[] = {{7, 1}, {8, 2}, {12, 4}};
    // Columns count from the record's left edge plus one, and rows lose the shift of 2. So (7, 1)
    // gives column 1 and row -1, drawn on row 0, and (12, 4) gives column 6, drawn on the last
    // column, 3.
    const ComponentRecord record = {3, 7, 12, 1, 4, 6, 4, pixels, 0};
    const auto canvas = BlankPage(4, 3);
    EXPECT_EQ(Component_PlotShifted(canvas->rows, 3, 4, &record, 2), 1);
    EXPECT_EQ(Picture(canvas), Picture(Binary({".##.", "....", "...#"})));
}

TEST(LineShapes, ComeFromTheUnsmearedTextWhenSmearingLeavesOnlyShortLines)
{
    const auto page = BlankPage(600, 100);
    for (int i = 0; i < 7; ++i)
        FillBox(*page, 10 + 16 * i, 1, 10, 24);
    // Too thin to survive the smearing.
    FillBox(*page, 10, 60, 580, 2);
    ASSERT_EQ(RasterImage_NormalizeLines(page.get()), 1);

    const auto expected = BlankPage(600, 100);
    // A single line counts as the first one and moves up by half its height, from row 60 to 59.
    // The characters, 106 columns long in all, leave no shape.
    FillBox(*expected, 1, 59, 580, 2);
    EXPECT_EQ(Picture(UnpackedCopy(page.get())), Picture(expected));
}

} // namespace
} // namespace kit
