/*
 * Checks the evening-out of light on synthetic pages of regular strokes. A page whose light is
 * even must come back as the very same image, however dark the things on it; a page dimmed by a
 * known function must come back with ink and paper far enough apart for one threshold. The unlit
 * page serves as the key to which pixel is ink.
 */
#include "engine/imaging/evenly_lit.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace engine {
namespace {

using namespace testing;

constexpr int kSide = 1400;
constexpr COLORREF kPaper = 0xF5F5F5;
constexpr COLORREF kInk = 0x282828;

/// Rows of letter-sized strokes, as body text is at 300 dpi.
void DrawText(const Raster& page, const RECT& within, COLORREF ink)
{
    // Strokes that would cross the edge are left out. Between 300 and 360 two rows fit, at 300 and
    // 340, as 340 + 18 is still within.
    for (int top = within.top; top + 18 <= within.bottom; top += 40)
        for (int left = within.left; left + 12 <= within.right; left += 18)
            page.Fill({left, top, left + 12, top + 18}, ink);
}

Raster TextPage()
{
    const Raster page = Raster::Create(kSide, kSide, ColourType::Gray);
    page.Fill(page.Bounds(), kPaper);
    DrawText(page, {40, 40, kSide - 40, kSide - 40}, kInk);
    return page;
}

/// Dims each pixel to the share of full light that falls on it, given where it lies as a share of the side.
Raster Lit(const Raster& page, const std::function<double(double x, double y)>& share)
{
    // Works on a copy, because the unlit page is needed afterwards to tell ink from paper.
    Raster lit(pixCopy(nullptr, page));
    for (int y = 0; y < kSide; ++y) {
        l_uint32* row = lit.Row(y);
        for (int x = 0; x < kSide; ++x) {
            // The share is not clamped, so it has to stay between 0 and 1.
            const double light = share((x + 0.5) / kSide, (y + 0.5) / kSide);
            SET_DATA_BYTE(row, x, static_cast<l_uint8>(std::lround(GET_DATA_BYTE(row, x) * light)));
        }
    }
    return lit;
}

TEST(EvenlyLit, LeavesAnEvenlyLitPageAsItIsWhateverStandsOnIt)
{
    const Raster plain = TextPage();
    const Raster withPicture(pixCopy(nullptr, plain));
    withPicture.Fill({100, 200, 420, 460}, 0x3C3C3C);
    for (int x = 100; x < 420; x += 10)
        withPicture.Fill({x, 200, x + 5, 460}, 0x707070);
    const Raster withDarkBand(pixCopy(nullptr, plain));
    withDarkBand.Fill({0, 280, kSide, 380}, 0x1E1E1E);
    DrawText(withDarkBand, {40, 300, kSide - 40, 360}, kPaper);
    const Raster lightOnDark = Raster::Create(kSide, kSide, ColourType::Gray);
    DrawText(lightOnDark, {40, 40, kSide - 40, kSide - 40}, kPaper);

    for (const Raster& page : {plain, withPicture, withDarkBand, lightOnDark}) {
        const Raster read = EvenlyLit(page);
        // Compares addresses, not pixels: an equal copy would fail.
        EXPECT_EQ(static_cast<PIX*>(read), static_cast<PIX*>(page));
    }
}

TEST(EvenlyLit, LetsOneThresholdTellInkFromPaperUnderUnevenLight)
{
    // Light that falls to a quarter towards the right, a dark band down the middle, and a bright
    // spot up and left of the centre. Under the first, paper drops from 245 to about 61 at the
    // right edge, far below the 160 asked for at the end.
    const std::function<double(double, double)> lightings[] = {
        [](double x, double) { return 1 - 0.75 * x; },
        [](double x, double) { return 1 - 0.65 * std::exp(-std::pow((x - 0.5) / 0.08, 2)); },
        [](double x, double y) {
            return 0.35 + 0.65 * std::exp(-(std::pow(x - 0.3, 2) + std::pow(y - 0.3, 2)) / 0.12);
        },
    };
    const Raster page = TextPage();
    for (size_t index = 0; index < std::size(lightings); ++index) {
        SCOPED_TRACE(index);
        const Raster read = EvenlyLit(Lit(page, lightings[index]));
        ASSERT_EQ(read.Type(), ColourType::Gray);
        int lightestInk = 0;
        int darkestPaper = 255;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                const auto value = static_cast<int>(GET_DATA_BYTE(read.Row(y), x));
                // Ink is 40 and paper 245 on the unlit page, so 128 parts them.
                if (GET_DATA_BYTE(page.Row(y), x) < 128)
                    lightestInk = std::max(lightestInk, value);
                else
                    darkestPaper = std::min(darkestPaper, value);
            }
        }
        // Well to either side of the middle.
        EXPECT_LT(lightestInk, 96);
        EXPECT_GT(darkestPaper, 160);
    }
}

TEST(EvenlyLit, KeepsBlackAndWhiteAndTakesColoursAway)
{
    const Raster bits = Raster::Create(kSide, kSide, ColourType::BlackWhite);
    EXPECT_EQ(static_cast<PIX*>(EvenlyLit(bits)), static_cast<PIX*>(bits));
    const Raster colour(pixConvertTo32(Lit(TextPage(), [](double x, double) { return 1 - 0.75 * x; })));
    EXPECT_EQ(EvenlyLit(colour).Type(), ColourType::Gray);
}

} // namespace
} // namespace engine
