/*
 * Draws known text into grey bitmaps with FreeType, so that tests can compare what is read with
 * what was set. Font loads a face, measures text and blends single glyphs into a page; DrawWord
 * places a run of them. RenderPage splits its text into words and hands them to RenderWords, which
 * breaks lines and stops at the bottom margin, while RenderTable works out the edges first and
 * then draws the rules along them. Layout is computed on the unturned page, and the turn is
 * applied to each glyph's origin.
 */
#include "tests/support/rendered_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>

namespace test {
namespace {

// FreeType takes translations in 26.6 fixed point, 64 units to the pixel.
constexpr double kSubpixels = 64.0;

GrayBitmap WhiteBitmap(int width, int height)
{
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, 255)};
}

// One face at one size, with a FreeType library of its own. The face has a single glyph slot,
// which each load overwrites, so a glyph must be blended before the next one is loaded or
// measured.
class Font {
public:
    Font(const std::string& name, int pixelsPerEm)
    {
        const std::string path = FONT_DIR "/" + name + ".ttf";
        if (FT_Init_FreeType(&m_library) || FT_New_Face(m_library, path.c_str(), 0, &m_face))
            throw std::runtime_error("cannot load " + path);
        FT_Set_Pixel_Sizes(m_face, 0, pixelsPerEm);
    }
    // Closing the library also frees the faces opened from it.
    ~Font() { FT_Done_FreeType(m_library); }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    double Width(std::wstring_view text)
    {
        double width = 0.0;
        for (const wchar_t c : text) {
            FT_Load_Char(m_face, c, FT_LOAD_NO_HINTING);
            // The advance is in 16.16 fixed point: 1638400 is 25 pixels. It is unhinted and not
            // affected by the transform that Draw leaves in the face, so turned text measures the
            // same as level text.
            width += static_cast<double>(m_face->glyph->linearHoriAdvance) / 65536.0;
        }
        return width;
    }

    /// Draws a character whose origin is (x, y), turned counter-clockwise about that point.
    void Draw(wchar_t c, double x, double y, double radians, GrayBitmap& target)
    {
        const FT_Fixed cosine = std::lround(std::cos(radians) * 65536.0);
        const FT_Fixed sine = std::lround(std::sin(radians) * 65536.0);
        // A counter-clockwise rotation in 16.16 fixed point, for FreeType's axes, where y points
        // up.
        FT_Matrix turn{cosine, -sine, sine, cosine};
        // The y is negated because rows count downwards. The fraction of the position is kept: an
        // x of 10.5 becomes 672.
        FT_Vector origin{std::lround(x * kSubpixels), std::lround(-y * kSubpixels)};
        FT_Set_Transform(m_face, &turn, &origin);
        FT_Load_Char(m_face, c, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
        // The translation held the whole page position, so the glyph's offsets are already page
        // coordinates. With y = 100, a glyph 30 pixels tall above the baseline has a bitmap_top of
        // -70, which is row 70.
        Blend(m_face->glyph->bitmap_left, -m_face->glyph->bitmap_top, target);
    }

    // Renders with hinting, unlike Draw, and drops the glyph's offsets so that the bitmap is just
    // its box. Call it on a Font that has not drawn yet, since Draw's transform would still apply.
    GrayBitmap Glyph(wchar_t c)
    {
        FT_Load_Char(m_face, c, FT_LOAD_RENDER);
        const FT_Bitmap& coverage = m_face->glyph->bitmap;
        GrayBitmap glyph = WhiteBitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
        Blend(0, 0, glyph);
        return glyph;
    }

private:
    // Clips the glyph to the target, so text may run over an edge of the page. A glyph without
    // pixels, such as a space, leaves the loops empty.
    void Blend(int left, int top, GrayBitmap& target) const
    {
        const FT_Bitmap& coverage = m_face->glyph->bitmap;
        const int right = std::min(left + static_cast<int>(coverage.width), target.width);
        const int bottom = std::min(top + static_cast<int>(coverage.rows), target.height);
        for (int y = std::max(top, 0); y < bottom; ++y)
            for (int x = std::max(left, 0); x < right; ++x) {
                // Coverage 255 is full ink and becomes 0, coverage 200 becomes 55. The pitch, not
                // the width, leads from row to row.
                const uint8_t shade = 255 - coverage.buffer[(y - top) * coverage.pitch + x - left];
                // The darker value wins, so the pale border of a glyph can't erase a neighbour
                // that it overlaps.
                target.At(x, y) = std::min(target.At(x, y), shade);
            }
    }

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
};

// Takes x and baseline on the unturned page and turns each origin about the centre. At 90 degrees,
// a point 100 pixels right of the centre lands 100 pixels above it.
void DrawWord(Font& font, const std::wstring& word, double x, double baseline, double radians, GrayBitmap& page)
{
    const double centreX = page.width / 2.0;
    const double centreY = page.height / 2.0;
    for (const wchar_t c : word) {
        const double dx = x - centreX;
        const double dy = baseline - centreY;
        font.Draw(c, centreX + dx * std::cos(radians) + dy * std::sin(radians),
                  centreY - dx * std::sin(radians) + dy * std::cos(radians), radians, page);
        x += font.Width({&c, 1});
    }
}

} // namespace

// The pitch must be at least the width in bytes, rounded up. Pixel 10 of a row goes to byte 1 with
// mask 0x20. Bits beyond the width stay 0 for either value of ink.
std::vector<uint8_t> PackBits(const GrayBitmap& bitmap, int pitch, InkBit ink)
{
    std::vector<uint8_t> bits(static_cast<size_t>(pitch) * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.IsInk(x, y) == (ink == InkBit::Set))
                bits[static_cast<size_t>(y) * pitch + x / 8] |= static_cast<uint8_t>(0x80 >> x % 8);
    return bits;
}

// Gives 94 characters for each of four faces, 376 bitmaps, face by face and in code order.
std::vector<GrayBitmap> RenderGlyphs(int pixelsPerEm)
{
    std::vector<GrayBitmap> glyphs;
    for (const char* name : {"DejaVuSerif", "DejaVuSans", "DejaVuSans-Bold", "DejaVuSansMono"}) {
        Font font(name, pixelsPerEm);
        for (wchar_t c = L'!'; c <= L'~'; ++c)
            glyphs.push_back(font.Glyph(c));
    }
    return glyphs;
}

// Adds whole sentences until the count is reached, so the text may have more words than asked for;
// a count of 0 gives an empty string.
std::wstring SampleProse(int wordCount, unsigned seed)
{
    static constexpr std::array<std::wstring_view, 16> kSentences = {
        L"The harbour master kept a ledger of every ship that passed the northern light.",
        L"On quiet mornings the clerks would copy letters, seal them, and carry them down to the quay.",
        L"Nobody could explain why the old bridge had been built so far from the village.",
        L"A farmer brought 24 baskets of apples to market and sold them all before noon.",
        L"When the rain finally stopped, the children ran out to measure the puddles with sticks.",
        L"Her journey through the mountains took eleven days, although the map promised six.",
        L"Good paper lasts for centuries if it is kept dry and away from the sun.",
        L"The committee met again in 1987 and agreed to repair the roof of the library.",
        L"Several travellers have described a garden of yellow roses behind the western gate.",
        L"He mixed the colours slowly, adding a little oil whenever the brush began to drag.",
        L"Every winter the lake freezes, and the ferry waits under a blanket of snow.",
        L"Most questions about the weather can be answered by looking out of the window.",
        L"The printer checked each page twice before he allowed the press to start.",
        L"Across the valley a single lamp was burning in the kitchen of the mill.",
        L"They exchanged maps, bread and advice, then went their separate ways.",
        L"Such machines require patient hands and a generous supply of spare wheels.",
    };
    std::mt19937 random(seed);
    std::wstring prose;
    for (std::ptrdiff_t words = 0; words < wordCount;) {
        // The standard fixes the output of mt19937, and a plain remainder keeps the choice the
        // same with each library, which a distribution would not promise.
        const std::wstring_view sentence = kSentences[random() % kSentences.size()];
        // A sentence has one word more than it has spaces.
        words += std::ranges::count(sentence, L' ') + 1;
        prose.append(sentence).push_back(random() % 7 == 0 ? L'\n' : L' ');
    }
    return prose;
}

int DrawText(GrayBitmap& page, const std::wstring& text, const std::string& face, int pixelsPerEm, int x, int baseline)
{
    Font font(face, pixelsPerEm);
    DrawWord(font, text, x, baseline, 0.0, page);
    // Covers the advances of all characters, spaces included, rounded to whole pixels.
    return static_cast<int>(std::lround(font.Width(text)));
}

// Needs at least one row, all rows of the same length, and a page large enough for the table, as
// the rules are drawn without clipping. The style's turn is not applied.
TablePage RenderTable(const std::vector<std::vector<std::wstring>>& rows, TableRules rules, const PageStyle& style)
{
    Font font(style.face, style.pixelsPerEm);
    const int padding = style.pixelsPerEm / 2;
    const int rule = std::max(style.pixelsPerEm / 12, 2);
    TablePage table{WhiteBitmap(style.width, style.height), rows, {style.margin}, {style.margin}};
    for (size_t column = 0; column < rows.front().size(); ++column) {
        double widest = 0;
        for (const auto& row : rows)
            widest = std::max(widest, font.Width(row[column]));
        // With the default size the padding is 21, so a widest text of 100.7 pixels makes a column
        // of 142 and moves the edge from 240 to 382.
        table.columnEdges.push_back(table.columnEdges.back() + static_cast<int>(widest) + 2 * padding);
    }
    for (const auto& row : rows) {
        const int top = table.rowEdges.back();
        for (size_t column = 0; column < row.size(); ++column)
            DrawWord(font, row[column], table.columnEdges[column] + padding, top + padding + style.pixelsPerEm, 0.0,
                     table.image);
        // By default a row is 62 + 42 = 104 pixels high.
        table.rowEdges.push_back(top + style.lineHeight + 2 * padding);
    }
    const auto fill = [&](int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                table.image.At(x, y) = 0;
    };
    const auto across = [&](int y) {
        // A rule of 3 pixels covers y - 1 to y + 1, centred on its edge. It runs a little past the
        // last column edge to close the corner with the vertical rule.
        fill(table.columnEdges.front() - rule / 2, y - rule / 2, table.columnEdges.back() + rule, y - rule / 2 + rule);
    };
    if (rules == TableRules::Grid) {
        for (const int x : table.columnEdges)
            fill(x - rule / 2, table.rowEdges.front() - rule / 2, x - rule / 2 + rule, table.rowEdges.back() + rule);
        std::ranges::for_each(table.rowEdges, across);
    } else if (rules == TableRules::Head) {
        // Edge 1 is the bottom of the first row; in a table of one row it is also the last edge,
        // and the same rule is drawn twice.
        for (const int y : {table.rowEdges.front(), table.rowEdges[1], table.rowEdges.back()})
            across(y);
    }
    return table;
}

TextPage RenderPage(const std::wstring& text, const PageStyle& style)
{
    std::vector<StyledWord> words;
    std::wistringstream paragraphs(text);
    // Each line becomes a paragraph, and an empty line adds one more break. Runs of blanks within
    // a line count as one.
    for (std::wstring paragraph; std::getline(paragraphs, paragraph);) {
        std::wistringstream inParagraph(paragraph);
        for (std::wstring word; inParagraph >> word;)
            words.push_back({word, style.face});
        words.push_back({L"\n", style.face});
    }
    return RenderWords(words, style);
}

TextPage RenderWords(const std::vector<StyledWord>& words, const PageStyle& style)
{
    // Each face is loaded once, at its first word. The map holds pointers because a Font can't be
    // copied or moved.
    std::map<std::string, std::unique_ptr<Font>> fonts;
    const auto fontOf = [&](const std::string& face) -> Font& {
        std::unique_ptr<Font>& font = fonts[face];
        if (!font)
            font = std::make_unique<Font>(face, style.pixelsPerEm);
        return *font;
    };
    TextPage page{WhiteBitmap(style.width, style.height), {}};
    const double radians = style.turnDegrees * std::numbers::pi / 180.0;
    int baseline = style.margin + style.pixelsPerEm;
    double x = style.margin;
    for (const auto& [word, face] : words) {
        if (word == L"\n") {
            x = style.margin;
            // One step ends the line and the other leaves the empty one.
            baseline += 2 * style.lineHeight;
            continue;
        }
        Font& font = fontOf(face);
        // Measured without the space that follows, so a word may end right at the margin. A word
        // wider than the line is still drawn, alone, and runs over the margin.
        if (x + font.Width(word) > style.width - style.margin) {
            x = style.margin;
            baseline += style.lineHeight;
        }
        // Stops before the word is drawn or listed, so `words` matches the image. By default
        // baselines run from 282 to 3258 in steps of 62, which makes 49 lines.
        if (baseline > style.height - style.margin)
            return page;
        DrawWord(font, word, x, baseline, radians, page.image);
        page.words.push_back(word);
        x += font.Width(word + L' ');
    }
    return page;
}

} // namespace test
