/*
 * Draws pages on which lines of text are hard to separate (drop caps, bowed lines, specks, ruled
 * tables) and checks that the line reader finds each word once. The builders return a TextPage
 * with the image and the words drawn on it. WordsRead passes the image to ReadPageByLines and
 * flattens the findings, and the test compares the two lists by count, not by order. The
 * recognisers are shared by the whole suite and stopped after its last test.
 */
#include "engine/imaging/bitmap_rows.h"
#include "engine/reading/line_reading.h"
#include "engine/reading/recogniser_pool.h"
#include "tests/support/rendered_text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <span>
#include <sstream>

namespace engine {
namespace {

using namespace testing;
using test::GrayBitmap;
using test::TextPage;

constexpr int kDpi = 300;
const test::PageStyle kStyle = {.width = 1400, .height = 760, .margin = 80, .pixelsPerEm = 38, .lineHeight = 56};
constexpr uint8_t kInk = 0;
constexpr uint8_t kPaper = 255;

// Line breaks become blanks, so the text is one paragraph that is broken only where the page style
// requires.
std::wstring Prose(int words, unsigned seed)
{
    std::wstring text = test::SampleProse(words, seed);
    std::ranges::replace(text, L'\n', L' ');
    return text;
}

std::vector<std::wstring> Split(const std::wstring& text)
{
    std::wistringstream words(text);
    return {std::istream_iterator<std::wstring, wchar_t>(words), {}};
}

// The separator is left out while the result is still empty, so it never comes first.
std::wstring Joined(std::span<const std::wstring> words, std::wstring_view between)
{
    std::wstring text;
    for (const std::wstring& word : words)
        text.append(text.empty() ? L"" : between).append(word);
    return text;
}

/// Draws `part` on `page` with its top left corner at (left, top), where it is darker.
void Stamp(GrayBitmap& page, const GrayBitmap& part, int left, int top)
{
    // What falls outside the page is cut off: with `top` at -5 the copy starts at row 5 of `part`.
    // Taking the minimum keeps the white around `part` from erasing ink already there.
    for (int y = std::max(0, -top); y < part.height && top + y < page.height; ++y)
        for (int x = std::max(0, -left); x < part.width && left + x < page.width; ++x)
            page.At(left + x, top + y) = std::min(page.At(left + x, top + y), part.At(x, y));
}

RECT InkBounds(const GrayBitmap& bitmap)
{
    // Starts inside out, so that the first ink pixel sets all four edges. A bitmap without ink
    // keeps these values, with left and top at its size and right and bottom at 0.
    RECT bounds{bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.IsInk(x, y))
                bounds = {std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                          std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1)};
    return bounds;
}

/// A paragraph whose first letter drops through its first lines, with the rest of those lines set beside it.
TextPage WithDropCap(int lines)
{
    const std::wstring text = Prose(120, 3);
    // The capital stands on the baseline of the last line beside it, and reaches up as far as the first line's.
    const double capHeight = 0.73 * kStyle.pixelsPerEm;
    const int firstBaseline = kStyle.margin + kStyle.pixelsPerEm;
    // For two lines the capital is 27.74 + 56 = 83.74 pixels high, and dividing by 0.73 gives an
    // em of 115; for three lines it is 191.
    const int capEm = static_cast<int>(std::lround((capHeight + (lines - 1) * kStyle.lineHeight) / 0.73));
    // The glyphs are indexed from '!', so 'A' is number 32.
    const GrayBitmap cap = test::RenderGlyphs(capEm)[text.front() - L'!'];
    TextPage page{test::RenderPage(L"", kStyle).image, {}};
    // The bottom of the glyph is put on the last baseline: 118 + 56 = 174 for two lines.
    Stamp(page.image, cap, kStyle.margin, firstBaseline + (lines - 1) * kStyle.lineHeight - cap.height);

    const int besideLeft = kStyle.margin + cap.width + kStyle.pixelsPerEm / 3;
    // Between its margins this page has room for `lines` lines and half a line more: 38 + 56 + 28
    // = 122 pixels for two, where a third line would need 150. Its width is chosen so that, once
    // stamped, its right edge meets that of the whole page.
    const TextPage beside =
        test::RenderPage(text.substr(1), {.width = kStyle.width - besideLeft + kStyle.margin,
                                          .height = 2 * kStyle.margin + kStyle.pixelsPerEm +
                                                    (lines - 1) * kStyle.lineHeight + kStyle.lineHeight / 2,
                                          .margin = kStyle.margin,
                                          .pixelsPerEm = kStyle.pixelsPerEm,
                                          .lineHeight = kStyle.lineHeight});
    Stamp(page.image, beside.image, besideLeft - kStyle.margin, 0);
    const std::vector<std::wstring> words = Split(text);
    // The first word, though without its capital, still counts as one in `beside.words`, so that
    // size is the index of the first word not yet placed.
    const std::wstring rest = Joined(std::span(words).subspan(beside.words.size()), L" ");
    TextPage below = test::RenderPage(rest, {.width = kStyle.width,
                                             .height = kStyle.height - lines * kStyle.lineHeight,
                                             .margin = kStyle.margin,
                                             .pixelsPerEm = kStyle.pixelsPerEm,
                                             .lineHeight = kStyle.lineHeight});
    // Moved down by as many line heights as stand beside the capital, the remaining text continues
    // at the same spacing.
    Stamp(page.image, below.image, 0, lines * kStyle.lineHeight);

    // The word that lost its capital is no word; whatever is made of it is not counted.
    page.words.assign(beside.words.begin() + 1, beside.words.end());
    std::ranges::move(below.words, std::back_inserter(page.words));
    return page;
}

/// Lines that curve down to the middle of the text by `pixels`, as on a page near a book's spine.
TextPage Bowed(int pixels)
{
    const test::PageStyle kWide = {.width = 1700, .height = 1300, .margin = 120, .pixelsPerEm = 38, .lineHeight = 58};
    const TextPage flat = test::RenderPage(Prose(300, 5), kWide);
    TextPage page{test::RenderPage(L"", kWide).image, flat.words};
    const double middle = kWide.width / 2.0;
    const double half = middle - kWide.margin;
    for (int x = 0; x < page.image.width; ++x) {
        // Runs from -1 to 1 across the text; the clamp keeps the margins at the ends, where the
        // drop is 0.
        const double across = std::clamp((x - middle) / half, -1.0, 1.0);
        // A parabola: with 30 pixels the drop is 30 in the middle, 23 halfway to the edge and 0 at
        // the edge.
        const int drop = static_cast<int>(std::lround(pixels * (1 - across * across)));
        // Each column is shifted down as a whole, and the rows above `drop` stay as blank as the
        // page was created.
        for (int y = drop; y < page.image.height; ++y)
            page.image.At(x, y) = flat.image.At(x, y - drop);
    }
    return page;
}

/// Black and white specks of 2 x 2 pixels over `share` of the page.
TextPage Specked(double share)
{
    TextPage page = test::RenderPage(Prose(160, 7), kStyle);
    std::mt19937 random(11);
    // The last start is two short of the size, because a speck also covers the next column and
    // row.
    std::uniform_int_distribution<int> across(0, page.image.width - 2), down(0, page.image.height - 2);
    // A speck has 4 pixels: a share of 0.008 of 1400 x 760 makes 2128 specks. They may overlap, so
    // the area covered can be a little smaller.
    const auto specks = static_cast<int>(share * page.image.width * page.image.height / 4);
    for (int speck = 0; speck < specks; ++speck) {
        const int left = across(random), top = down(random);
        // The colours alternate, so half of the specks eat into letters and half add ink to the
        // paper.
        const uint8_t colour = speck % 2 ? kInk : kPaper;
        for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
            page.image.At(left + dx, top + dy) = colour;
    }
    return page;
}

/// A table of names and figures, ruled around every cell, with the text `gap` pixels from the rules.
TextPage RuledTable(int gap)
{
    constexpr int kRows = 8;
    constexpr int kRule = 3;
    // These are the left edges of the five upright rules, which enclose four columns.
    constexpr std::array kColumns = {80, 480, 760, 1040, 1320};
    const std::vector<std::wstring> names = Split(Prose(2 * kRows, 9));
    std::mt19937 random(13);
    TextPage page{test::RenderPage(L"", kStyle).image, {}};
    const test::PageStyle cellStyle{.width = 400, .height = 60, .margin = 0, .pixelsPerEm = 36};
    // A gap of 8 gives 36 + 16 + 3 = 55 pixels for each row, its upper rule included.
    const int rowHeight = cellStyle.pixelsPerEm + 2 * gap + kRule;
    const int top = kStyle.margin;

    for (int row = 0; row < kRows; ++row) {
        for (size_t column = 0; column + 1 < kColumns.size(); ++column) {
            // The first column takes two names for each row, which is why twice as many as rows
            // were made; the others take a number below 99'999.
            const std::wstring text =
                column == 0 ? names[2 * row] + L' ' + names[2 * row + 1] : std::to_wstring(random() % 99'999);
            const TextPage cell = test::RenderPage(text, cellStyle);
            const RECT ink = InkBounds(cell.image);
            // Subtracting the ink's own corner puts the letters themselves, not the edge of their
            // image, `gap` pixels from the rules. With a gap of 8 the ink of the first cell starts
            // at (91, 91).
            Stamp(page.image, cell.image, kColumns[column] + kRule + gap - ink.left,
                  top + row * rowHeight + kRule + gap - ink.top);
            page.words.insert(page.words.end(), cell.words.begin(), cell.words.end());
        }
    }
    const auto rule = [&](const RECT& rect) {
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                page.image.At(x, y) = kInk;
    };
    const int bottom = top + kRows * rowHeight;
    // One more rule than rows, to close the table at the bottom.
    for (int row = 0; row <= kRows; ++row)
        rule({kColumns.front(), top + row * rowHeight, kColumns.back() + kRule, top + row * rowHeight + kRule});
    // The added thickness takes the upright rules through the bottom one, so the corners are
    // filled.
    for (const int left : kColumns)
        rule({left, top, left + kRule, bottom + kRule});
    return page;
}

std::vector<std::wstring> WordsRead(const TextPage& page)
{
    // The rows are stored without padding, so the width also serves as the distance between them.
    const Raster raster = RasterFromRows(ColourType::Gray, page.image.width, page.image.height, page.image.width,
                                         page.image.pixels.data());
    ReadingProgress progress;
    const Findings findings = ReadPageByLines(raster, kDpi, ParseLanguages(L"English"), progress);
    std::vector<std::wstring> words;
    const auto collect = [&](const std::vector<FoundWord>& found) {
        for (const FoundWord& word : found)
            words.push_back(Joined(word.symbols, L""));
    };
    // The words of a table lie in the cells of its block, so both places are searched.
    for (const FoundBlock& block : findings) {
        collect(block.words);
        for (const FoundCell& cell : block.cells)
            collect(cell.words);
    }
    return words;
}

struct Case {
    std::string name;
    std::function<TextPage()> page;
    /// The share of the words that may be misread.
    double misread = 0.02;
};

// The test framework finds this by its name and uses it to show the parameter in messages.
void PrintTo(const Case& kind, std::ostream* out)
{
    *out << kind.name;
}

// Starting and stopping are done once for the suite, not around each page.
class OwnInk : public TestWithParam<Case> {
protected:
    static void SetUpTestSuite() { SilenceRecognisers(); }
    static void TearDownTestSuite() { StopRecognisers(); }
};

/// Each line is read from its own ink alone, or with the lines that it cannot be told from: the text is read whole,
/// once, and nothing but the text is read.
TEST_P(OwnInk, ReadsEveryWordOnceAndNothingElse)
{
    const TextPage page = GetParam().page();
    const std::vector<std::wstring> read = WordsRead(page);

    std::map<std::wstring, int> drawn, found;
    for (const std::wstring& word : page.words)
        ++drawn[word];
    for (const std::wstring& word : read)
        ++found[word];
    std::vector<std::wstring> missed;
    for (const auto& [word, count] : drawn) {
        // A word drawn three times and read once is listed twice. Looking it up in `found` adds a
        // zero for a word that was never read, so the map cannot be const.
        missed.insert(missed.end(), std::max(0, count - found[word]), word);
        // Only drawn words are checked for a surplus; a misread one shows up as the drawn word
        // that it replaced.
        EXPECT_LE(found[word], count) << "read more often than drawn: " << word;
    }
    // The fraction is dropped: 119 words at 0.02 allow 2 to be missed, not 3.
    const auto misread = static_cast<size_t>(GetParam().misread * static_cast<double>(page.words.size()));
    EXPECT_THAT(missed, SizeIs(Le(misread))) << "of " << page.words.size() << " words";
    // An upright bar in the result would be a rule or the edge of something read as a letter.
    EXPECT_THAT(read, Each(Not(HasSubstr(L"|"))));
}

// The names become parts of test names, which may hold only letters, digits and underscores, hence
// "0_8" for 0.8.
INSTANTIATE_TEST_SUITE_P(Pages, OwnInk,
                         Values(Case{"DropCapOfTwoLines", [] { return WithDropCap(2); }},
                                Case{"DropCapOfThreeLines", [] { return WithDropCap(3); }},
                                // The tesseract command misreads 2 % of the words bowed by 30 pixels.
                                Case{"BowedBy15Pixels", [] { return Bowed(15); }, 0.03},
                                Case{"BowedBy22Pixels", [] { return Bowed(22); }, 0.03},
                                Case{"BowedBy30Pixels", [] { return Bowed(30); }, 0.03},
                                // Specks spoil a few words however they are read.
                                Case{"SpeckedOver0_8Percent", [] { return Specked(0.008); }, 0.05},
                                Case{"SpeckedOver1_5Percent", [] { return Specked(0.015); }, 0.05},
                                Case{"TableRuled8PixelsFromItsText", [] { return RuledTable(8); }}),
                         [](const TestParamInfo<Case>& kind) { return kind.param.name; });

} // namespace
} // namespace engine
