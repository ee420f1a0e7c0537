/*
 * Cuts boxes out of images as ink bytes, as gray, or as a view onto the source. Boxes are
 * inclusive and are clamped to the image, and a null box takes the whole of it. A view borrows
 * rows, so its source has to outlive it.
 */
#include "image_kit/raster/crops.h"

#include "tests/support/pictures.h"

#include <gtest/gtest.h>

namespace kit {
namespace {

using namespace test;

// Takes ownership of a new image and frees it once its pixels are held in the Picture.
Picture Taken(RasterImage* image)
{
    return Picture(ImagePtr(image));
}

TEST(Crops, InkBecomesBytesAtFullOrHalfSize)
{
    constexpr KitRect kBox{1, 0, 9, 9};
    for (const auto draw : {Bits, Binary}) {
        const auto source = draw({"#....#", "..#...", "...#.."});
        EXPECT_EQ(Taken(RasterImage_CropToBinary(source.get(), &kBox, 0)),
                  Picture(Binary({"....#", ".#...", "..#.."})));
        const ImagePtr half(RasterImage_CropToBinary(source.get(), &kBox, 1));
        // Five columns and three rows give three by two cells, so an odd last column or row still
        // gets a cell. This differs from RasterImage_Bits1HalfSize, which drops it.
        EXPECT_EQ(Picture(half), Picture(Binary({"#.#", ".#."})));
        EXPECT_EQ(half->xResolution, 150);
        EXPECT_TRUE(RasterImage_IsHalfResolution(half.get()));
    }
    EXPECT_EQ(RasterImage_CropToBinary(Gray({{1}}).get(), nullptr, 0), nullptr);
    EXPECT_EQ(Taken(RasterImage_CropToBinary(Colour({{{1, 1, 1}}}).get(), nullptr, 0)), Picture(Binary({"."})));
}

TEST(Crops, EveryKindGivesGrayOfABoxOfOneRow)
{
    constexpr KitRect kBox{1, 0, 2, 0};
    // Ink turns into 0 and blank into 255. For colour, 100 in the first channel gives 11 and 100
    // in the last gives 30.
    const std::pair<ImagePtr, ImagePtr> cases[] = {{Bits({"##.", "..."}), Gray({{0, 255}})},
                                                   {Binary({"##.", "..."}), Gray({{0, 255}})},
                                                   {Gray({{1, 2, 3}, {4, 5, 6}}), Gray({{2, 3}})},
                                                   {Colour({{{}, {100, 0, 0}, {0, 0, 100}}}), Gray({{11, 30}})}};
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(Taken(RasterImage_CropToGray(source.get(), &kBox)), Picture(expected));
}

TEST(Crops, AViewSharesTheRowsOfItsBox)
{
    const auto source = Colour({{{1, 1, 1}, {2, 2, 2}}, {{3, 3, 3}, {4, 5, 6}}});
    const KitRect box{1, 1, 7, 7};
    const ImagePtr view(RasterImage_CropView(source.get(), &box, 1));
    EXPECT_EQ(Picture(view), Picture(Colour({{{4, 5, 6}}})));
    // The view's first row points one pixel, or three bytes, into the source's second row.
    EXPECT_EQ(view->rows[0], source->rows[1] + 3);
    // With 0 as the last argument the rows are not shared.
    EXPECT_NE(ImagePtr(RasterImage_CropView(source.get(), nullptr, 0))->rows[0], source->rows[0]);
}

TEST(Crops, APackedViewIsWholeBytesAndClearsTheSourceBesideItsBox)
{
    const auto source = Bits({"##################", "##################"});
    EXPECT_EQ(Taken(RasterImage_CropView(source.get(), nullptr, 1)), Picture(source));
    const KitRect box{3, 1, 12, 1};
    // Columns 3 to 12 touch bytes 0 and 1, so the view is 16 columns wide. The unwanted bits are
    // blanked in the shared bytes, which alters the source too.
    EXPECT_EQ(Taken(RasterImage_CropView(source.get(), &box, 1)), Picture(Bits({"...##########..."})));
    EXPECT_EQ(Picture(source), Picture(Bits({"##################", "...##########...##"})));

    const KitRect widest{0, 0, INT16_MAX, 0};
    EXPECT_EQ(ImagePtr(RasterImage_CropView(RandomImage(Bits1, kMaxImageSide, 1).get(), &widest, 1))->width,
              kMaxImageSide);
}

} // namespace
} // namespace kit
