#include "engine/imaging/bitmap_rows.h"
#include "engine/reading/line_reading.h"
#include "engine/reading/recogniser_pool.h"
#include "tests/support/rendered_text.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace testing;

constexpr int kDpi = 300;

std::wstring TextOf(const FoundWord& word)
{
    std::wstring text;
    for (const std::wstring& symbol : word.symbols)
        text += symbol;
    return text;
}

TEST(LineReading, FindsWhatAReadingOfTheWholePageFinds)
{
    SilenceRecognisers();
    const test::TextPage text =
        test::RenderPage(test::SampleProse(250), {.width = 1800, .height = 1500, .margin = 120, .pixelsPerEm = 38});
    const Raster page = RasterFromRows(ColourType::Gray, text.image.width, text.image.height, text.image.width,
                                       text.image.pixels.data());
    const Languages english = ParseLanguages(L"English");
    ReadingProgress progress;
    Findings whole;
    RunOnRecognisers(english, {[&](Recogniser& recogniser) { whole = recogniser.ReadPage(page, kDpi, progress); }},
                     progress, 100);
    const Findings byLines = ReadPageByLines(page, kDpi, english, progress);
    StopRecognisers();

    // The recogniser places a word by the ink that it thresholds, whose edge moves a little with the area thresholded.
    constexpr int kPixels = 4;
    ASSERT_EQ(byLines.size(), whole.size());
    for (size_t b = 0; b < whole.size(); ++b) {
        const FoundBlock& expected = whole[b];
        const FoundBlock& found = byLines[b];
        EXPECT_EQ(found.kind, expected.kind);
        EXPECT_EQ(found.rotation, expected.rotation);
        EXPECT_EQ(found.isStacked, expected.isStacked);
        ASSERT_EQ(found.words.size(), expected.words.size()) << "block " << b;
        for (size_t w = 0; w < expected.words.size(); ++w) {
            const FoundWord& wanted = expected.words[w];
            const FoundWord& read = found.words[w];
            SCOPED_TRACE(TextOf(wanted));
            EXPECT_EQ(TextOf(read), TextOf(wanted));
            EXPECT_NEAR(read.rect.left, wanted.rect.left, kPixels);
            EXPECT_NEAR(read.rect.top, wanted.rect.top, kPixels);
            EXPECT_NEAR(read.rect.right, wanted.rect.right, kPixels);
            EXPECT_NEAR(read.rect.bottom, wanted.rect.bottom, kPixels);
            EXPECT_NEAR(read.baseline, wanted.baseline, kPixels);
            EXPECT_NEAR(read.lineHeight, wanted.lineHeight, wanted.lineHeight / 10);
            EXPECT_NEAR(read.score, wanted.score, 10);
            EXPECT_EQ(read.language, wanted.language);
            EXPECT_EQ(read.isRightToLeft, wanted.isRightToLeft);
            EXPECT_EQ(read.startsLine, wanted.startsLine);
            EXPECT_EQ(read.startsParagraph, wanted.startsParagraph);
        }
    }
    EXPECT_EQ(progress.percent, 100);
}

} // namespace
} // namespace engine
