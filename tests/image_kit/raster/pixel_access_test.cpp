/*
 * Reads and writes single pixels and copies boxes into a plain buffer. Get turns a refused read
 * into an empty optional, and Copied finds the written bytes by removing a filler value, so both
 * let refusals be compared like ordinary results. Packed images are refused by reading and
 * copying.
 */
#include "image_kit/raster/pixel_access.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace kit {
namespace {

using namespace test;
using Channels = std::array<uint32_t, 3>;
using Bytes = std::vector<uint8_t>;

std::optional<Channels> Get(const ImagePtr& image, int x, int y)
{
    Channels c{};
    return RasterImage_GetPixel(image.get(), x, y, &c[0], &c[1], &c[2]) ? std::optional(c) : std::nullopt;
}

/// The bytes that were written; no test picture holds a 0xEE.
Bytes Copied(const ImagePtr& image, std::optional<KitRect> box)
{
    // The copying call is not told the size of the buffer, so this must exceed the largest picture
    // copied, six bytes here.
    Bytes bytes(32, 0xEE);
    RasterImage_CopyToBuffer(image.get(), box ? &*box : nullptr, bytes.data());
    std::erase(bytes, 0xEE);
    return bytes;
}

TEST(PixelAccess, ColourIsStoredAsItIsOrAsLuminance)
{
    const auto colour = RandomImage(Rgb24, 2, 2);
    RasterImage_SetPixel(colour.get(), 1, 1, 10, 20, 30);
    // A colour pixel reads as one number with the first channel in the highest byte.
    EXPECT_EQ(Picture(colour).At(1, 1), 0x0A141Eu);
    EXPECT_EQ(Get(colour, 1, 1), (Channels{10, 20, 30}));

    const auto gray = Gray({{0, 0, 0}});
    RasterImage_SetPixel(gray.get(), 0, 0, 255, 0, 0);
    RasterImage_SetPixel(gray.get(), 1, 0, 0, 255, 0);
    RasterImage_SetPixel(gray.get(), 2, 0, 255, 255, 255);
    EXPECT_EQ(Picture(gray), Picture(Gray({{76, 149, 255}})));
    EXPECT_EQ(Get(gray, 0, 0), (Channels{76, 76, 76}));
}

TEST(PixelAccess, RefusesPlacesOutsideAndPackedImages)
{
    const auto gray = Gray({{1, 2}, {3, 4}});
    // Rows lie back to back here, so an unchecked write at (2, 0) would hit the 3 in the next row.
    for (const auto& [x, y] : {std::pair(-1, 1), {2, 0}, {0, -1}, {0, 2}}) {
        RasterImage_SetPixel(gray.get(), x, y, 9, 9, 9);
        EXPECT_FALSE(Get(gray, x, y));
    }
    EXPECT_EQ(Picture(gray), Picture(Gray({{1, 2}, {3, 4}})));
    EXPECT_FALSE(Get(Bits({"#"}), 0, 0));
    EXPECT_EQ(Copied(Bits({"#########"}), std::nullopt), Bytes{});
}

TEST(PixelAccess, ABoxIsOrderedAndClampedForCopying)
{
    const auto gray = Gray({{1, 2, 3}, {4, 5, 6}});
    EXPECT_EQ(Copied(gray, std::nullopt), (Bytes{1, 2, 3, 4, 5, 6}));
    // Ordered, the box is {1, 1, 5, 7}, which the image cuts to columns 1..2 of row 1.
    EXPECT_EQ(Copied(gray, KitRect{5, 7, 1, 1}), (Bytes{5, 6}));
    // A box wholly to the left is clamped to column 0 rather than refused.
    EXPECT_EQ(Copied(gray, KitRect{-4, -4, -2, 9}), (Bytes{1, 4}));

    const auto colour = Colour({{{1, 2, 3}, {4, 5, 6}}});
    // This sets a high bit in the kind, and a pixel must still count as three bytes.
    RasterImage_SetHalfResolution(colour.get());
    EXPECT_EQ(Copied(colour, KitRect{1, 0, 1, 0}), (Bytes{4, 5, 6}));
}

} // namespace
} // namespace kit
