#pragma once

#include "image_kit/raster/pixels.h"
#include "image_kit/raster/raster_image.h"

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace test {

inline constexpr kit::RasterKind kAllKinds[] = {kit::Bits1, kit::Binary8, kit::Gray8, kit::Rgb24};
/// Widths on both sides of the byte, padding and word boundaries.
inline constexpr int kAwkwardWidths[] = {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17, 31, 32, 33, 63, 64, 65};

/// Images drawn in place, row by row. '#' is ink. Rows of different lengths throw.
kit::ImagePtr Bits(std::initializer_list<std::string_view> rows);
kit::ImagePtr Binary(std::initializer_list<std::string_view> rows);
kit::ImagePtr Gray(std::initializer_list<std::initializer_list<uint8_t>> rows);
kit::ImagePtr Colour(std::initializer_list<std::initializer_list<kit::Rgb>> rows);

/// Noise, the same on every platform. Bits1 and Binary8 images of one size and seed show the same picture.
kit::ImagePtr RandomImage(kit::RasterKind kind, int width, int height, uint32_t seed = 1);

/// A copy in which every row is a block of its own, so that the address sanitizer sees an overrun of any of them.
kit::ImagePtr WithSeparateRows(const kit::RasterImage& image);
/// A record that does not own its rows: they are those of `image`.
kit::ImagePtr ViewOf(const kit::RasterImage& image);

/// A snapshot of an image's kind (without flags), size and pixels, or of there being no image. It compares and prints:
/// `EXPECT_EQ(Picture(result), Picture(Bits({"#."})))`.
class Picture {
public:
    explicit Picture(const kit::RasterImage* image);
    explicit Picture(const kit::ImagePtr& image) : Picture(image.get()) {}

    /// 0 or 1, a byte, or 0xRRGGBB.
    uint32_t At(int x, int y) const { return m_pixels.at(static_cast<size_t>(y) * m_width + x); }

    friend bool operator==(const Picture&, const Picture&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Picture& picture);

private:
    int m_kind = 0;
    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
};

} // namespace test
