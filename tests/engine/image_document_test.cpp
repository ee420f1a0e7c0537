#include "engine/imaging/image_document.h"
#include "engine/objects/region.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

constexpr COLORREF kPaper = 0xFFFFFF;
constexpr COLORREF kInk = 0x102030;
constexpr COLORREF kPaint = 0x0000FF;

Raster Page()
{
    const Raster page = Raster::Create(60, 40, ColourType::Colour);
    page.Fill(page.Bounds(), kPaper);
    page.Fill({10, 10, 30, 20}, kInk);
    return page;
}

/// Painting changes the page for what is asked of it later, and never an image that was taken from it before.
TEST(ImageDocument, PaintsThePageAndNoImageTakenEarlier)
{
    const auto painting = MakeImageModification();
    ASSERT_EQ(painting->AddPaintRegion(Make<Region>(RECT{5, 5, 35, 25}), kPaint), S_OK);

    for (const bool keepsAnImage : {false, true}) {
        SCOPED_TRACE(keepsAnImage ? "an image of the page kept" : "nothing kept");
        const auto image = Make<ImageDocument>(SourceImage{Page()}, PrepareSettings{});
        std::optional<Raster> before;
        if (keepsAnImage)
            before = image->Pixels();
        ASSERT_EQ(image->applyModification(painting), S_OK);

        if (before) {
            EXPECT_EQ(before->ColourAt(15, 15), kInk);
        }
        EXPECT_EQ(image->Pixels().ColourAt(15, 15), kPaint);
        EXPECT_EQ(image->Pixels().ColourAt(40, 30), kPaper);
    }
}

/// The tones that the skew was measured on serve the reading only while the pixels stay as they were.
TEST(ImageDocument, ReadsTheTonesOfThePixelsAsTheyAreNow)
{
    const auto painting = MakeImageModification();
    ASSERT_EQ(painting->AddPaintRegion(Make<Region>(RECT{5, 5, 35, 25}), kPaper), S_OK);
    const auto isInkAt = [](const Raster& tones) { return GrayOf(tones.ColourAt(15, 15)) < 128; };

    for (const bool paints : {false, true}) {
        SCOPED_TRACE(paints ? "painted after the skew was measured" : "as it came");
        const auto image = Make<ImageDocument>(SourceImage{Page()}, PrepareSettings{});
        double slope = 1;
        ASSERT_EQ(image->get_skewValue(&slope), S_OK);
        ASSERT_EQ(slope, 0);
        if (paints) {
            ASSERT_EQ(image->applyModification(painting), S_OK);
        }
        EXPECT_EQ(isInkAt(image->Tones()), !paints);
        EXPECT_EQ(isInkAt(image->Tones()), !paints);
    }
}

} // namespace
} // namespace engine
