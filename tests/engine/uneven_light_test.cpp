/*
 * Paints a page of text under uneven light and checks that the engine still reads the words, the
 * angle, the glyphs, the background and the word colours. Each Lighting gives the share of light
 * left at a point, and the same function lights the canvas and predicts the colour of the ground
 * under a word. A second canvas, lit alike but without text, shows what the saved background
 * should look like.
 */
#include "tests/engine/extracted_page.h"

#include <cmath>

namespace test {
namespace {

using namespace testing;

constexpr uint32_t kInk = 0x602010;
constexpr uint32_t kGround = 0xE0F8FF;

// The share takes a position as fractions of the page's width and height, and returns a factor
// between 0 and 1.
struct Lighting {
    const char* name;
    std::function<double(double x, double y)> share;

    // GoogleTest finds this by its name and prints the parameter's name in messages instead of its
    // bytes.
    friend void PrintTo(const Lighting& lighting, std::ostream* out) { *out << lighting.name; }
};

// The first falls from 1 at the left to 0.25 at the right. The second drops to 0.35 at the middle
// and recovers within a narrow band. The third is 1 at (0.3, 0.3) and fades towards 0.35.
const Lighting kLightings[] = {
    {"FallingToAQuarterAcrossThePage", [](double x, double) { return 1 - 0.75 * x; }},
    {"ShadowedAlongTheFold", [](double x, double) { return 1 - 0.65 * std::exp(-std::pow((x - 0.5) / 0.08, 2)); }},
    {"FromABrightSpotThatFadesOut",
     [](double x, double y) { return 0.35 + 0.65 * std::exp(-(std::pow(x - 0.3, 2) + std::pow(y - 0.3, 2)) / 0.12); }},
};

// Scales each colour byte on its own: 0xE0F8FF at 0.5 gives 0x707C80. The share must not exceed 1,
// or a byte could grow past 0xFF and spill into the next.
uint32_t Lit(uint32_t colour, double share)
{
    uint32_t lit = 0;
    for (const int shift : {0, 8, 16})
        lit |= static_cast<uint32_t>(std::lround((colour >> shift & 0xFF) * share)) << shift;
    return lit;
}

/// A word reports the ground of its paragraph, which goes on while the ground changes by no more than this.
bool IsNear(uint32_t a, uint32_t b)
{
    constexpr int kTolerance = 48;
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) <= kTolerance;
    });
}

/// The pixels that are less than half as light as the ground under them.
int InkLeft(const GrayBitmap& painted, const GrayBitmap& ground)
{
    // Doubling the painted value avoids the rounding of a halved ground: over a ground of 201, 100
    // counts and 101 does not. Both bitmaps must have the same size, since one index serves both.
    int count = 0;
    for (size_t index = 0; index < painted.pixels.size(); ++index)
        count += 2 * painted.pixels[index] < ground.pixels[index];
    return count;
}

class UnevenLight : public EngineTest, public WithParamInterface<Lighting> {
protected:
    UnevenLight() { Ocr().SetExtractMode(1); }
};

TEST_P(UnevenLight, LosesHardlyAWordWhileColoursStayAsTheyAreLit)
{
    const TextPage text = SmallPage();
    const auto& share = GetParam().share;
    Canvas ground(text.image.width, text.image.height, kGround);
    ground.Light(share);
    for (const PixelFormat format : {PixelFormat::Gray, PixelFormat::Colour}) {
        SCOPED_TRACE(static_cast<int>(format));
        Canvas page(text.image, kInk, kGround);
        page.Light(share);
        ASSERT_TRUE(Recognize(page, format));
        EXPECT_GE(ShareRight(text.words, Words()), 0.97);
        EXPECT_NEAR(Ocr().GetSkewAngle(), 0, 0.2);
        EXPECT_GE(IntersectionOverUnion(DrawnGlyphs(page), text.image), 0.85);
        EXPECT_LT(InkLeft(SavedBackground().Gray(), ground.Gray()), 50);
        if (format != PixelFormat::Colour)
            continue;

        size_t groundsAsLit = 0;
        for (size_t i = 0; i < Ocr().GetWordCount(); ++i) {
            const RECT rect = Ocr().GetWordRect(i);
            // The light is taken at the middle of the word, as fractions of the page, to match
            // what the lighting function expects.
            const double x = (rect.left + rect.right) / 2.0 / page.Width();
            const double y = (rect.top + rect.bottom) / 2.0 / page.Height();
            groundsAsLit += IsNear(Ocr().GetWordColor(i), Lit(kGround, share(x, y)));
        }
        // Whole-number arithmetic rounds the limit down: of 50 words, 47 must match.
        EXPECT_GE(groundsAsLit, Ocr().GetWordCount() * 19 / 20);
    }
    EXPECT_THAT(m_log.Take(), IsEmpty());
}

// This is a TEST_F on a parameterised fixture, so GetParam has no value here and the lighting is
// named directly.
TEST_F(UnevenLight, IsStraightenedAndSetUprightByWhatItsEvenedInkShows)
{
    // The first is a plain skew. The second lies past 45 degrees, so the page must also be
    // reported as rotated, while the skew angle still gives the full 94.
    for (const int degrees : {-8, 94}) {
        const TextPage text = SmallPage(degrees);
        for (const PixelFormat format : {PixelFormat::Gray, PixelFormat::Colour}) {
            SCOPED_TRACE(Message() << degrees << " degrees, format " << static_cast<int>(format));
            Canvas page(text.image, kInk, kGround);
            page.Light(kLightings[0].share);
            ASSERT_TRUE(Recognize(page, format));
            EXPECT_GE(ShareRight(text.words, Words()), 0.97);
            EXPECT_NEAR(Ocr().GetSkewAngle(), degrees, 0.2);
            EXPECT_EQ(Ocr().IsRotated(), degrees > 45);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, UnevenLight, ValuesIn(kLightings),
                         [](const TestParamInfo<Lighting>& lighting) { return lighting.param.name; });

} // namespace
} // namespace test
