/*
 * Draws box outlines on small images and compares them with drawn pictures. The plain outline is
 * tried on all four kinds, the thick coloured one for its refusal of other kinds and for its
 * shape.
 */
#include "image_kit/raster/box_drawing.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

using namespace test;

TEST(BoxDrawing, AnOutlineIsClampedToTheImageAndDrawnInInkOrBlack)
{
    // On the image of 4 by 3 this becomes columns 1 to 3 and rows 0 to 2.
    constexpr KitRect kRect{1, -3, 9, 9};
    const std::pair<ImagePtr, ImagePtr> cases[] = {{Binary({"....", "....", "...."}), Binary({".###", ".#.#", ".###"})},
                                                   {Bits({"..."}), Bits({".##"})},
                                                   {Gray({{7, 7}}), Gray({{7, 0}})},
                                                   {Colour({{{7, 7, 7}, {7, 7, 7}}}), Colour({{{7, 7, 7}, {}}})}};
    for (const auto& [image, expected] : cases) {
        EXPECT_EQ(RasterImage_DrawBox(image.get(), &kRect), 1);
        EXPECT_EQ(Picture(image), Picture(expected));
        EXPECT_EQ(RasterImage_DrawThickBoxRgb(image.get(), &kRect, 0), image->kind == Rgb24);
    }
}

TEST(BoxDrawing, ThickEdgesGrowOutwardWhereThereIsRoom)
{
    // Side edges widen from one column to three, 3 to 1..3 and 5 to 5..7. The top edge has one
    // free row above it and stays thin.
    const Picture expected(Bits({".........", ".#######.", ".###.###.", ".#######."}));
    constexpr KitRect kRect{3, 1, 5, 3};
    for (const auto& [code, colour] : {std::pair(kBoxOrange, 0xFF8000u), {kBoxRed, 0xFF0000u}, {0, 0x0000FFu}}) {
        const auto image = CreateImage(9, 4, Rgb24, 0, nullptr);
        EXPECT_EQ(RasterImage_DrawThickBoxRgb(image.get(), &kRect, code), 1);
        const Picture drawn(image);
        for (int y = 0; y < 4; ++y) {
            // Ink reads as 1 and blank as 0, so the product is the colour or black.
            for (int x = 0; x < 9; ++x)
                EXPECT_EQ(drawn.At(x, y), expected.At(x, y) * colour) << x << ", " << y;
        }
    }
}

} // namespace
} // namespace kit
