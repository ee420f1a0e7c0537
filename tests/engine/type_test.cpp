/*
 * Draws letters in which some words are bold or italic, has the engine read them, and checks the
 * flags and font sizes it reports for each word. Letter chooses a face for each word, Matched
 * pairs the drawn words with those read, and Count turns the pairs into a Tally whose shares the
 * tests hold against limits. Words that were misread are left unpaired, so a reading error does
 * not count as an error of style. Matched and Count ask the engine for its current words, so they
 * must follow the Recognize call they judge.
 */
#include "tests/engine/engine_fixture.h"

#include <cmath>

namespace test {
namespace {

using namespace testing;

// Bits of the byte that GetWordFlags returns. Count wants exactly one of them on an emphasised
// word, so a word with both set counts as found in neither style.
constexpr uint8_t kBold = 0x80;
constexpr uint8_t kItalic = 0x40;

// The face names also tell the styles apart in Count, which compares them with the face of each
// drawn word, so the three must differ.
struct Family {
    std::string plain, bold, italic;
};

const Family kSerif{"DejaVuSerif", "DejaVuSerif-Bold", "DejaVuSerif-Italic"};
const Family kSans{"DejaVuSans", "DejaVuSans-Bold", "DejaVuSans-Oblique"};

/// Prose in which every third word or so is bold or italic, as emphasis falls in a letter: singly and in runs.
std::vector<StyledWord> Letter(const Family& family, int wordCount)
{
    std::vector<StyledWord> words;
    std::wistringstream prose(SampleProse(wordCount, 7));
    unsigned stretch = 0;
    for (std::wstring word; prose >> word; ++stretch) {
        // The pattern repeats every eleven words: 2 and 7 are bold, 4, 5 and 9 are italic, and the
        // other six are plain. Only 4 and 5 make a run.
        const unsigned turn = stretch % 11;
        words.push_back({word, turn == 2 || turn == 7   ? family.bold
                               : turn >= 4 && turn <= 5 ? family.italic
                               : turn == 9              ? family.italic
                                                        : family.plain});
    }
    return words;
}

/// Who emphasised what: drawn, and read back, for the words that were read right.
struct Tally {
    int bold = 0, italic = 0, plain = 0;
    int boldFound = 0, italicFound = 0, plainMarked = 0;

    // The shares divide as doubles, so a style with no paired words gives 0/0, which is NaN. Every
    // comparison with NaN is false, so the expectation fails rather than passing on no evidence.
    double BoldShare() const { return boldFound / static_cast<double>(bold); }
    double ItalicShare() const { return italicFound / static_cast<double>(italic); }
    double PlainMarkedShare() const { return plainMarked / static_cast<double>(plain); }
};

class Type : public EngineTest {
protected:
    /// Pairs the words drawn with those read by their longest common subsequence.
    static std::vector<std::pair<size_t, size_t>> Matched(const std::vector<StyledWord>& drawn)
    {
        std::vector<size_t> read;
        for (size_t i = 0; i < Ocr().GetWordCount(); ++i)
            if (!Ocr().IsSeparator(i))
                read.push_back(i);
        // Only the text is compared, never the face, so a word paired here may still have been
        // given the wrong style.
        const auto same = [&](size_t d, size_t r) { return drawn[d].text == Ocr().GetWordText(read[r]); };
        // The extra row and column stay zero and stand for an exhausted list, so the lookups at d
        // + 1 and r + 1 need no bounds check.
        std::vector<std::vector<int>> common(drawn.size() + 1, std::vector<int>(read.size() + 1));
        // Filled from the end: common[d][r] is the length of the longest common subsequence of the
        // words from d and from r onwards.
        for (size_t d = drawn.size(); d-- > 0;)
            for (size_t r = read.size(); r-- > 0;)
                common[d][r] = same(d, r) ? common[d + 1][r + 1] + 1 : std::max(common[d + 1][r], common[d][r + 1]);
        // The first of a pair is an index into drawn. The second is the engine's own word index,
        // not a position in read, because separators were left out of read.
        std::vector<std::pair<size_t, size_t>> pairs;
        // Walks forward along one longest subsequence. For drawn "a b c" and read "a x c", the a's
        // pair, b and then x are skipped, and the c's pair. On a tie the drawn word is skipped
        // first.
        for (size_t d = 0, r = 0; d < drawn.size() && r < read.size();) {
            if (same(d, r))
                pairs.emplace_back(d++, read[r++]);
            else if (common[d + 1][r] >= common[d][r + 1])
                ++d;
            else
                ++r;
        }
        return pairs;
    }

    static Tally Count(const std::vector<StyledWord>& drawn, const Family& family)
    {
        Tally tally;
        for (const auto& [d, r] : Matched(drawn)) {
            const uint8_t flags = Ocr().GetWordFlags(r);
            if (drawn[d].face == family.bold) {
                ++tally.bold;
                tally.boldFound += (flags & kBold) != 0 && (flags & kItalic) == 0;
            } else if (drawn[d].face == family.italic) {
                ++tally.italic;
                tally.italicFound += (flags & kItalic) != 0 && (flags & kBold) == 0;
            } else {
                ++tally.plain;
                // Any flag at all counts against a plain word, not just the bold and italic bits.
                tally.plainMarked += flags != 0;
            }
        }
        return tally;
    }
};

TEST_F(Type, BoldAndItalicWordsOfALetterAreMarkedInEveryPixelFormat)
{
    const struct {
        PixelFormat format;
        uint32_t ink, ground;
    } cases[] = {
        {PixelFormat::BlackWhite, Canvas::kBlack, Canvas::kWhite},
        {PixelFormat::Gray, 0x303030, 0xE8E8E8},
        {PixelFormat::Colour, 0x602010, 0xD0F0FF},
    };
    for (const Family& family : {kSerif, kSans}) {
        const std::vector<StyledWord> letter = Letter(family, 260);
        const TextPage page = RenderWords(letter, {.width = 2000, .height = 1800, .margin = 120});
        for (const auto& [format, ink, ground] : cases) {
            SCOPED_TRACE(family.plain + ", format " + std::to_string(static_cast<int>(format)));
            ASSERT_TRUE(Recognize(Canvas(page.image, ink, ground), format));
            const Tally tally = Count(letter, family);
            // At least 241 of the 260 words must be paired, or the shares below would be taken
            // from too few words to mean much.
            ASSERT_GT(tally.bold + tally.italic + tally.plain, 240);
            EXPECT_GE(tally.BoldShare(), 0.95);
            EXPECT_GE(tally.ItalicShare(), 0.95);
            EXPECT_LE(tally.PlainMarkedShare(), 0.02);
        }
    }
}

class TypeSize : public Type, public WithParamInterface<int> {};

TEST_P(TypeSize, IsReadWithinHalfAPointAndEmphasisWithIt)
{
    const int points = GetParam();
    // A point is 1/72 inch and the page counts as 300 pixels to the inch: 12 points give 50
    // pixels, and 8 give 33.3, rounded to 33, which is still 7.92 points.
    const int pixelsPerEm = static_cast<int>(std::lround(points * 300 / 72.0));
    // Spreads the formats over the sizes instead of trying each pair: 8 gives 2, 10 and 16 give 1,
    // 12 and 24 give 0.
    const auto format = static_cast<PixelFormat>(points % 3);
    for (const Family& family : {kSerif, kSans}) {
        SCOPED_TRACE(family.plain);
        // Larger type gets fewer words: 375 at 8 points, 125 at 24.
        std::vector<StyledWord> letter = Letter(family, 3000 / points);
        const PageStyle style{.width = 2000,
                              .height = 2000,
                              .margin = 100,
                              .pixelsPerEm = pixelsPerEm,
                              .lineHeight = pixelsPerEm * 3 / 2};
        const TextPage page = RenderWords(letter, style);
        // Cuts the letter to the number of words that the page reports, so words that were never
        // drawn are not counted as lost.
        letter.resize(page.words.size());
        ASSERT_TRUE(Recognize(Canvas(page.image), format));

        size_t wrongSizes = 0;
        for (const auto& [d, r] : Matched(letter))
            wrongSizes += std::abs(Ocr().GetWordFontSize(r) - static_cast<float>(points)) > 0.5f;
        EXPECT_EQ(wrongSizes, 0);
        const Tally tally = Count(letter, family);
        EXPECT_GE(tally.bold + tally.italic + tally.plain, 0.95 * static_cast<double>(letter.size()));
        EXPECT_GE(tally.BoldShare(), 0.9);
        EXPECT_GE(tally.ItalicShare(), 0.9);
        EXPECT_LE(tally.PlainMarkedShare(), 0.05);
    }
}

INSTANTIATE_TEST_SUITE_P(Points, TypeSize, Values(8, 10, 12, 16, 24));

} // namespace
} // namespace test
