/*
 * Renders glyphs, traces each bitmap into a path, fills the path again and requires that the mean
 * overlap with the original bitmaps stays high.
 */
#include "image_interface/ocr_image.h"
#include "tests/support/outlines.h"
#include "tests/support/rendered_text.h"

#include <gtest/gtest.h>

#include <iostream>

namespace framework::core::ocr {
namespace {

TEST(RealGlyphs, FilledOutlinesCoverTheirBitmaps)
{
    const std::vector<test::GrayBitmap> glyphs = test::RenderGlyphs(42);
    double sum = 0.0;
    for (const test::GrayBitmap& glyph : glyphs) {
        // Rows are packed to whole bytes, so 9 pixels take 2, which matches the unaligned rows
        // asked for below.
        std::vector<uint8_t> bits = test::PackBits(glyph, (glyph.width + 7) / 8, test::InkBit::Set);
        IOCR_Image* image = IOCR_Image::Create(bits.data(), bits.size(), glyph.width, glyph.height, 1, 1, false, false);
        const PathHolder path = image->GetPathData();
        // The path is read after this release, so it must not depend on the image.
        image->Release();
        ASSERT_TRUE(path);
        sum += IntersectionOverUnion(glyph, test::FillOutlines(test::ReadPoints(*path), glyph.width, glyph.height));
    }
    const double mean = sum / static_cast<double>(glyphs.size());
    std::cout << "mean intersection over union of " << glyphs.size() << " glyphs: " << mean << '\n';
    // The limit holds for the mean, so a single glyph may fall below it.
    EXPECT_GE(mean, 0.93);
}

} // namespace
} // namespace framework::core::ocr
