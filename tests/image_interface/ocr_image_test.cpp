/*
 * Exercises image creation from raw pixel buffers, and the paths and BMP files that come out of
 * the result. `Create` turns a format into the factory call, and `RasterOf` shows the raster
 * behind the image, which is null when the pixels were refused. One-channel pixels stay in the
 * caller's buffer, so a later change to the buffer shows in the next path, while three-channel
 * pixels are copied. The last two tests make allocations fail and check that the caller meets an
 * exception or an empty result, never part of an outline.
 */
#include "image_interface/ocr_image.h"

#include "image_interface/internal/image.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"
#include "tests/support/outlines.h"
#include "tests/support/pictures.h"

#include <gtest/gtest.h>

#include <numeric>

namespace framework::core::ocr {
namespace {

using test::Picture;
using Image = std::unique_ptr<IOCR_Image, COCR_ReleaseDeleter<IOCR_Image>>;
using OcrImage = test::KitTest;

// The second argument is 0 although `data` may hold pixels, so the tests that expect a raster also
// show that creation does not depend on it.
Image Create(uint8_t* data, PixelFormat format, bool rowsAligned4 = false, bool swapRB = false)
{
    return Image(
        IOCR_Image::Create(data, 0, format.width, format.height, format.channels, format.bits, rowsAligned4, swapRB));
}

TEST_F(OcrImage, OneChannelIsReadInPlaceAtTheStrideOfItsFormat)
{
    // The stride is the row in whole bytes, rounded up to four when aligned: 9 one-bit pixels take
    // 2 bytes, or 4 aligned, and 10 gray pixels take 10, or 12 aligned. A width of 32 fills four
    // bytes exactly and gets no extra padding. Zero bits with one channel is read as gray.
    const struct {
        size_t width, bits;
        bool aligned;
        kit::RasterKind kind;
        int stride;
    } cases[] = {{9, 1, false, kit::Bits1, 2},   {9, 1, true, kit::Bits1, 4},   {32, 1, true, kit::Bits1, 4},
                 {10, 8, false, kit::Gray8, 10}, {10, 0, true, kit::Gray8, 12}, {32767, 1, false, kit::Bits1, 4096}};
    std::vector<uint8_t> data(2 * 4096);
    for (const auto& c : cases) {
        const Image image = Create(data.data(), {c.width, 2, 1, c.bits}, c.aligned);
        ASSERT_TRUE(RasterOf(*image));
        EXPECT_EQ(RasterOf(*image)->kind, c.kind);
        // The difference means something only because both pointers lie in `data`. It therefore
        // checks two things at once, the stride and that the rows were not copied.
        EXPECT_EQ(RasterOf(*image)->rows[1] - data.data(), c.stride);
    }
}

TEST_F(OcrImage, ThreeChannelsAreCopied)
{
    // Two padded rows of two colour pixels need 8 + 6 = 14 bytes, because nothing follows the last
    // row. The second row starts at the ninth byte, which holds 9, so with red and blue swapped
    // its first pixel is 11, 10, 9.
    std::vector<uint8_t> data(14);
    std::iota(data.begin(), data.end(), uint8_t{1});
    const Image plain = Create(data.data(), {2, 2, 3, 8});
    const Image paddedAndSwapped = Create(data.data(), {2, 2, 3, 1}, true, true);
    // Wiping the source before the comparison is what proves the copy, since an image that still
    // pointed here would now be black.
    data.assign(14, 0);
    EXPECT_EQ(Picture(RasterOf(*plain)), Picture(test::Colour({{{1, 2, 3}, {4, 5, 6}}, {{7, 8, 9}, {10, 11, 12}}})));
    EXPECT_EQ(Picture(RasterOf(*paddedAndSwapped)),
              Picture(test::Colour({{{3, 2, 1}, {6, 5, 4}}, {{11, 10, 9}, {14, 13, 12}}})));
}

// A refusal does not show in the returned pointer, which is never null here. Callers notice it by
// the missing path or the failed save.
TEST_F(OcrImage, RefusedPixelsGiveAnImageWithNeitherPathNorFile)
{
    const auto expectRefused = [](const Image& image) {
        ASSERT_TRUE(image);
        EXPECT_FALSE(image->GetPathData());
        EXPECT_FALSE(ZQOCR_SaveBMP(image.get(), "refused.bmp"));
    };
    uint8_t data[4] = {};
    // The low 32 bits of this value are 1, so a range check made after narrowing to 32 bits would
    // take it for a valid side or channel count.
    constexpr size_t kOneInTheLowHalf = (size_t{1} << 32) + 1;
    for (const size_t channels : {1, 3}) {
        expectRefused(Create(nullptr, {1, 1, channels, 1}));
        // 32768 is the first side that is too long, as the stride test above accepts 32767.
        for (const size_t side : {size_t{0}, size_t{32768}, kOneInTheLowHalf}) {
            expectRefused(Create(data, {side, 1, channels, 1}));
            expectRefused(Create(data, {1, side, channels, 1}));
        }
    }
    for (const size_t channels : {size_t{0}, size_t{2}, size_t{4}, kOneInTheLowHalf})
        expectRefused(Create(data, {1, 1, channels, 1}));
}

TEST_F(OcrImage, EveryKindIsSavedAtItsDepthButOnlyOneBitImagesHavePaths)
{
    // In a BMP the bits per pixel stand at offset 28, after the 14-byte file header and 14 bytes
    // of the info header. The low byte is enough for the values 1, 8 and 24.
    constexpr size_t kDepthOffset = 28;
    uint8_t data[3] = {};
    for (const PixelFormat& format : {PixelFormat{1, 1, 1, 1}, {1, 1, 1, 8}, {1, 1, 3, 8}}) {
        const Image image = Create(data, format);
        EXPECT_EQ(static_cast<bool>(image->GetPathData()), format.bits == 1);
        ASSERT_TRUE(ZQOCR_SaveBMP(image.get(), "image.bmp"));
        EXPECT_EQ(static_cast<size_t>(test::ReadFile("image.bmp").at(kDepthOffset)), format.channels * format.bits);
        EXPECT_FALSE(ZQOCR_SaveBMP(image.get(), "missing/image.bmp"));
        EXPECT_FALSE(ZQOCR_SaveBMP(image.get(), nullptr));
    }
    EXPECT_FALSE(ZQOCR_SaveBMP(nullptr, "image.bmp"));
}

TEST_F(OcrImage, APathShowsThePixelsOfItsMomentAndOutlivesTheImage)
{
    uint8_t row = 0;
    Image image = Create(&row, {3, 1, 1, 1});
    const PathHolder blank = image->GetPathData();
    // The image reads `row` in place, so this write changes what the next path is traced from. The
    // path taken before it must stay empty.
    row = 0xFF;
    const PathHolder bar = image->GetPathData();
    image.reset();

    ASSERT_TRUE(blank && bar);
    EXPECT_EQ(blank->GetCount(), 0u);
    // Operator 6 starts an outline, 4 is a curve point, and 5 is a curve point that also closes
    // the outline. After the start come four curves of three points that return to (3, 0.5). The
    // box is 3 by 1 although all eight bits of the row are set, so the bits beyond the width are
    // ignored.
    const std::vector<test::OutlinePoint> expected = {{6, 3, 0.5}, {4, 3, 0.5}, {4, 3, 0},   {4, 1.5, 0}, {4, 1.5, 0},
                                                      {4, 0, 0},   {4, 0, 0.5}, {4, 0, 0.5}, {4, 0, 1},   {4, 1.5, 1},
                                                      {4, 1.5, 1}, {4, 3, 1},   {5, 3, 0.5}};
    EXPECT_EQ(test::ReadPoints(*bar), expected);
}

TEST_F(OcrImage, RunningOutOfMemoryNeverGivesPartOfAPath)
{
    // With seven pixels to a row, 0xFE is a full row and 0xC6 is two ink, three blank, two ink.
    // That gives a ring two pixels thick around a 3 by 3 hole, whose path has an inner outline
    // that could go missing.
    uint8_t ring[] = {0xFE, 0xFE, 0xC6, 0xC6, 0xC6, 0xFE, 0xFE};
    const auto outline = [&] { return Create(ring, {7, 7, 1, 1})->GetPathData(); };
    const auto expected = test::ReadPoints(*outline());
    int thrown = 0;
    int emptyHolders = 0;
    int emptyPaths = 0;
    // A failure may surface in three ways: as an exception, as an empty holder, or as a path
    // without points. The totals below require that all three occur.
    test::ForEachAllocationFailure([&](test::AllocationFailure& failure) {
        try {
            const PathHolder path = failure.During(outline);
            if (!failure.Happened()) {
                EXPECT_EQ(test::ReadPoints(*path), expected);
            } else if (path) {
                // A path that exists after a failure must have no points at all, since a caller
                // could not tell a shortened outline from a complete one.
                EXPECT_EQ(path->GetCount(), 0u);
                ++emptyPaths;
            } else {
                ++emptyHolders;
            }
        } catch (const std::bad_alloc&) {
            ++thrown;
        }
    });
    EXPECT_GT(thrown, 0);
    EXPECT_GT(emptyHolders, 0);
    EXPECT_EQ(emptyPaths, 1);
}

TEST_F(OcrImage, ColourPixelsThatCannotBeCopiedAreRefused)
{
    uint8_t pixel[3] = {};
    test::ForEachAllocationFailure([&](test::AllocationFailure& failure) {
        try {
            const Image image = failure.During([&] { return Create(pixel, {1, 1, 3, 8}); });
            // If creation returns although an allocation failed, the image must have no raster. If
            // nothing failed, it must have one.
            EXPECT_EQ(RasterOf(*image) == nullptr, failure.Happened());
        } catch (const std::bad_alloc&) {
            EXPECT_TRUE(failure.Happened());
        }
    });
}

} // namespace
} // namespace framework::core::ocr
