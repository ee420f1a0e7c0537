/*
 * Tests two debugging aids: a text dump of an image and a bitmap with layout rectangles drawn on
 * it. Dumped and SavedLayout write a file and read it back, so the tests can compare plain strings
 * and pictures. Other cases cover the numbering of dump files, open and write errors, and failed
 * allocations.
 */
#include "image_kit/base/context.h"
#include "image_kit/io/bmp_reader.h"
#include "image_kit/io/layout_dump.h"
#include "image_kit/io/text_dump.h"
#include "image_kit/raster/duplicate.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"
#include "tests/support/pictures.h"

namespace kit {
namespace {

using namespace test;
using DebugDumps = KitTest;

// The dump puts tmp_ in front of the name it is given. The image has no context of its own here,
// so no number is added.
std::string Dumped(const ImagePtr& image, int numeric)
{
    EXPECT_EQ(RasterImage_DumpText(image.get(), "a.txt", numeric), 1);
    return ReadFile("tmp_a.txt");
}

// A refused save becomes Picture(nullptr), which tests can compare with. The file is decoded from
// memory because RasterImage_LoadBmp refuses files under 100 bytes, and three short one-bit rows
// make only 62 + 12 = 74.
Picture SavedLayout(const RasterImage* image, const LayoutNode* root, int mode)
{
    if (!RasterImage_SaveLayoutBmp(image, root, "layout.bmp", mode))
        return Picture(nullptr);
    const std::string file = ReadFile("layout.bmp");
    return Picture(
        ImagePtr(RasterImage_DecodeBmp(reinterpret_cast<const uint8_t*>(file.data()), file.size(), 1, nullptr)));
}

TEST_F(DebugDumps, TextShowsInkAndBorderOrValues)
{
    // Blank pixels show as dots on the border and as spaces inside, so the outline of the image
    // stays visible.
    EXPECT_EQ(Dumped(Bits({"#..", "...", "..."}), 0), "\nBMPImage 3 x 3\r\n*..\r\n. .\r\n...\r\n");
    EXPECT_EQ(Dumped(Bits({".#"}), 1), "\nBMPImage 2 x 1\r\n 1\r\n");
    EXPECT_EQ(Dumped(Binary({"#"}), 0), "\nMastImage 1 x 1\r\n*\r\n");
    // Values take four columns. The zero in the middle is left blank, while zeros on the border
    // are printed.
    EXPECT_EQ(Dumped(Gray({{255, 0, 7}, {0, 0, 0}, {0, 0, 0}}), 1),
              "\nMastImage 3 x 3\r\n 255   0   7\r\n   0       0\r\n   0   0   0\r\n");
    EXPECT_EQ(RasterImage_DumpText(Colour({{{1, 2, 3}}}).get(), "a.txt", 0), 0);
}

TEST_F(DebugDumps, AnImageWiderThan150IsTurned)
{
    const std::string blank(150, '.');
    EXPECT_TRUE(Dumped(Bits({blank}), 0).ends_with(blank + "\r\n"));
    // At 151 columns the image is turned clockwise: the first line shows the left column from
    // bottom to top, a blank and then ink. The heading keeps the size from before the turn.
    EXPECT_TRUE(Dumped(Bits({"#" + blank, blank + "#"}), 0).starts_with("\nBMPImage 151 x 2\r\n.*\r\n..\r\n"));
}

TEST_F(DebugDumps, TheCounterNumbersTheFilesThatOpen)
{
    KitContext ctx{};
    // The number is taken from the image's context. The two dumps that fail to open leave it at 7,
    // so the third file is numbered 0007 and only then does the counter reach 8.
    ctx.dumpCounter = 7;
    const auto image = Binary({"#"});
    image->context = &ctx;
    EXPECT_EQ(RasterImage_DumpText(image.get(), "missing/a", 0), 0);
    EXPECT_EQ(ErrorText(), " 22, write file; missing/a");
    EXPECT_EQ(RasterImage_DumpText(image.get(), std::string(2000, 'x').c_str(), 0), 0);
    EXPECT_EQ(RasterImage_DumpText(image.get(), "a name longer than a line.txt", 0), 1);
    EXPECT_TRUE(std::filesystem::exists("tmp_0007_a name longer than a line.txt"));
    EXPECT_EQ(ctx.dumpCounter, 8);
}

TEST_F(DebugDumps, AFailedWriteIsAFailure)
{
    EXPECT_EQ(RasterImage_SaveLayoutBmp(Bits({"#"}).get(), nullptr, "missing/a.bmp", 0), 0);
    if (!std::filesystem::is_character_file("/dev/full"))
        GTEST_SKIP() << "no device that is always full";
    // The dump named full is written to tmp_full, which this link leads to the device.
    std::filesystem::create_symlink("/dev/full", "tmp_full");
    EXPECT_EQ(RasterImage_DumpText(Bits({"#"}).get(), "full", 0), 0);
}

TEST_F(DebugDumps, OnlyLeavesAreDrawnAndOnlyInTheCopy)
{
    // The first four numbers are left, top, width and height, followed by the number of children.
    // The first leaf is drawn as a frame with its centre left open. The root has children, so it
    // gets no frame, and the null child is skipped.
    const LayoutNode first{0, 0, 3, 3, 0, nullptr};
    const LayoutNode second{4, 1, 2, 1, 0, nullptr};
    const LayoutNode* children[] = {&first, nullptr, &second};
    const LayoutNode root{0, 0, 7, 3, 3, children};
    const auto image = Bits({".......", ".......", "......."});
    EXPECT_EQ(SavedLayout(image.get(), &root, 0), Picture(Bits({"###....", "#.#.##.", "###...."})));
    EXPECT_EQ(Picture(image).At(0, 0), 0u);
}

TEST_F(DebugDumps, ByteColumnsAreWidenedOnlyWhereTheRowsAreLongEnough)
{
    // Counted in byte columns, column 1 covers pixels 8 to 15, so this single cell is drawn eight
    // pixels wide.
    const LayoutNode leaf{1, 1, 1, 1, 0, nullptr};
    const auto image = Bits({"#...............", "................"});
    const Picture expected(Bits({"#...............", "........########"}));
    EXPECT_EQ(SavedLayout(image.get(), &leaf, kNodesInByteColumns), expected);
    const ImagePtr bytes(RasterImage_DuplicatePackedAsBytes(image.get(), nullptr));
    EXPECT_EQ(SavedLayout(bytes.get(), &leaf, kBothInByteColumns), expected);

    // If the width counts bytes, 16 columns need 16 bytes a row, but 16 packed pixels fill only 2.
    // Such images are refused.
    for (const auto& tooShort : {RandomImage(Bits1, 16, 2), RandomImage(Bits1, 64, 1), WithSeparateRows(*image)})
        EXPECT_EQ(SavedLayout(tooShort.get(), &leaf, kImageInByteColumns), Picture(nullptr));
    // A width of 2 now fits the row, as two byte columns hold the same 16 pixels.
    image->width = 2;
    EXPECT_EQ(SavedLayout(image.get(), &leaf, kBothInByteColumns), expected);
}

TEST_F(DebugDumps, RunningOutOfMemoryIsAFailure)
{
    const auto image = Gray({{1}});
    const size_t failures = ForEachAllocationFailure([&](AllocationFailure& failure) {
        const bool written = failure.During([&] {
            // The second call runs only if the first succeeded, so a failure in either one makes
            // the result false.
            return RasterImage_DumpText(image.get(), "a", 0) && RasterImage_SaveLayoutBmp(image.get(), nullptr, "b", 0);
        });
        EXPECT_EQ(written, !failure.Happened());
    });
    EXPECT_GT(failures, 0u);
}

} // namespace
} // namespace kit
