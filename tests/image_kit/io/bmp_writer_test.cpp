/*
 * Tests the BMP writer byte by byte: one packed image against a literal file, then headers and
 * rows of four kinds at many widths. ExpectedRows works out the pixel data independently, and
 * NumberAt reads header fields for comparison. The remaining tests cover images that cannot be
 * written, paths that fail to open, a full disk and failed allocations.
 */
#include "image_kit/io/bmp_writer.h"

#include "tests/support/allocation_failure.h"
#include "tests/support/kit_test.h"
#include "tests/support/pictures.h"

#include <tuple>

namespace kit {
namespace {

using namespace test;
using namespace std::string_literals;
using BmpWriter = KitTest;

std::string Saved(const ImagePtr& image)
{
    EXPECT_EQ(RasterImage_SaveBmp(image.get(), "image.bmp"), 1);
    return ReadFile("image.bmp");
}

// Reads a little-endian number: the bytes 46 0 0 0 in hexadecimal give 70. The cast to uint8_t
// keeps bytes above 127 from being sign-extended, and at() throws if the file is too short.
uint32_t NumberAt(const std::string& file, size_t offset, int size = 4)
{
    uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value |= uint32_t{static_cast<uint8_t>(file.at(offset + i))} << 8 * i;
    return value;
}

/// The stored rows, worked out pixel by pixel.
std::string ExpectedRows(const ImagePtr& image, int bitsPerPixel)
{
    const Picture picture(image);
    std::string rows;
    // BMP stores the bottom row first.
    for (int y = image->height - 1; y >= 0; --y) {
        // Rows fill whole groups of 4 bytes, padded with zeros: 10 pixels of one bit take 4 bytes,
        // 3 pixels of 24 bits take 12.
        std::string row((image->width * bitsPerPixel + 31) / 32 * 4, '\0');
        for (int x = 0; x < image->width; ++x) {
            if (bitsPerPixel == 1)
                row[x / 8] = static_cast<char>(row[x / 8] | picture.At(x, y) << (7 - x % 8));
            // Does nothing for one bit per pixel. The low byte goes first, so colour is stored as
            // blue, green, red.
            for (int i = 0; i < bitsPerPixel / 8; ++i)
                row[x * bitsPerPixel / 8 + i] = static_cast<char>(picture.At(x, y) >> 8 * i);
        }
        rows += row;
    }
    return rows;
}

TEST_F(BmpWriter, WritesAPackedImageByteForByte)
{
    const auto image = Bits({"#.#......#", "########.."});
    image->xResolution = 72;
    image->yResolution = 96;
    // The s suffix keeps the zeros inside the literal, where a plain C string would end at the
    // first. Resolutions are cut, not rounded: 96 an inch is 3779.5 a metre. The last line holds
    // the lower row, FF 00, before the upper one, A0 40.
    EXPECT_EQ(Saved(image), "BM\x46\0\0\0\0\0\0\0\x3E\0\0\0"           // size 70, pixels at 62
                            "\x28\0\0\0\x0A\0\0\0\2\0\0\0\1\0\1\0"     // 10 x 2, one plane, one bit
                            "\0\0\0\0\0\0\0\0\x12\x0B\0\0\xC3\x0E\0\0" // 2834 and 3779 pixels a metre
                            "\0\0\0\0\0\0\0\0\xFF\xFF\xFF\0\0\0\0\0"   // white, black
                            "\xFF\0\0\0\xA0\x40\0\0"s);
}

TEST_F(BmpWriter, WritesEveryKindAtEveryWidth)
{
    // The offset is the 54-byte header plus 4 bytes per palette entry: 2 entries give 62 and 256
    // give 1078. Rgb24 carries a full palette too.
    for (const auto& [kind, bits, offset] :
         {std::tuple(Bits1, 1, 62u), {Binary8, 1, 62u}, {Gray8, 8, 1078u}, {Rgb24, 24, 1078u}}) {
        for (const int width : kAwkwardWidths) {
            SCOPED_TRACE(testing::Message() << "kind " << int{kind} << ", width " << width);
            const auto image = WithSeparateRows(*RandomImage(kind, width, 3));
            const std::string file = Saved(image);
            EXPECT_EQ(NumberAt(file, 2), file.size());
            EXPECT_EQ(NumberAt(file, 10), offset);
            EXPECT_EQ(NumberAt(file, 28, 2), bits);
            // Only Binary8 fills in the data size and the number of colours. The others leave 0,
            // which the format allows for uncompressed data.
            EXPECT_EQ(NumberAt(file, 34), kind == Binary8 ? file.size() - offset : 0);
            EXPECT_EQ(NumberAt(file, 46), kind == Binary8 ? 2 : 0);
            EXPECT_EQ(NumberAt(file, offset - 4), bits == 1 ? 0 : 0xFFFFFF);
            EXPECT_EQ(file.substr(offset), ExpectedRows(image, bits));
        }
    }
}

TEST_F(BmpWriter, WritesTheWidestAndTheEmptiestImages)
{
    const auto wide = RandomImage(Rgb24, kMaxImageSide, 5);
    EXPECT_TRUE(Saved(wide).substr(1078) == ExpectedRows(wide, 24));
    // Without rows or columns the file still has its header and palette, and nothing after them.
    EXPECT_EQ(Saved(RandomImage(Gray8, 5, 0)).size(), 1078u);
    EXPECT_EQ(Saved(RandomImage(Binary8, 0, 5)).size(), 62u);
}

TEST_F(BmpWriter, MakesNoFileOfAnImageThatItCannotRead)
{
    const auto image = RandomImage(Gray8, 4, 4);
    // The first kind is no valid one. The second claims 12 bytes a row for an image that was made
    // with 4.
    for (const RasterKind kind : {RasterKind{}, Rgb24}) {
        image->kind = kind;
        EXPECT_EQ(RasterImage_SaveBmp(image.get(), "image.bmp"), 0);
    }
    EXPECT_EQ(RasterImage_SaveBmp(nullptr, "image.bmp"), 0);
    EXPECT_FALSE(std::filesystem::exists("image.bmp"));
}

TEST_F(BmpWriter, ReportsAPathThatCannotBeOpened)
{
    EXPECT_EQ(RasterImage_SaveBmp(Bits({"#"}).get(), "missing/image.bmp"), 0);
    EXPECT_EQ(ErrorText(), " 22, write file; missing/image.bmp");
}

TEST_F(BmpWriter, AFullDiskIsAFailure)
{
    // On Linux, writing to this device fails as if no space were left.
    const char* fullDisk = "/dev/full";
    if (!std::filesystem::is_character_file(fullDisk))
        GTEST_SKIP() << "no device that is always full";
    // The small file fails only when it is closed.
    EXPECT_EQ(RasterImage_SaveBmp(Bits({"#"}).get(), fullDisk), 0);
    // This one is too large to wait in a buffer until the file is closed, so writing itself fails.
    // Unlike a path that cannot be opened, neither case sets an error code.
    EXPECT_EQ(RasterImage_SaveBmp(RandomImage(Gray8, 300, 300).get(), fullDisk), 0);
    EXPECT_EQ(ErrorCode(), kErrorNone);
}

TEST_F(BmpWriter, MakesNoFileWhenMemoryRunsOut)
{
    const auto image = RandomImage(Rgb24, 4, 4);
    const size_t failures = ForEachAllocationFailure([&](AllocationFailure& failure) {
        const int saved = failure.During([&] { return RasterImage_SaveBmp(image.get(), "image.bmp"); });
        EXPECT_EQ(saved, !failure.Happened());
        // A round that succeeds creates the file, so a failing round after it would find the file
        // and break this check.
        EXPECT_EQ(std::filesystem::exists("image.bmp"), !failure.Happened());
    });
    EXPECT_GT(failures, 0u);
}

} // namespace
} // namespace kit
