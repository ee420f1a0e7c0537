#pragma once

// Real glyphs and pages of known text, drawn with FreeType from the DejaVu fonts. Not available in the Windows build.

#include <cstdint>
#include <string>
#include <vector>

namespace test {

/// One byte a pixel, 255 for white, top row first, with no gap between the rows.
struct GrayBitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    uint8_t& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    uint8_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool IsInk(int x, int y) const { return At(x, y) < 128; }
};

/// The value of a packed bit that stands for ink.
enum class InkBit { Clear, Set };

/// Eight pixels a byte, most significant bit first, in rows of `pitch` bytes.
std::vector<uint8_t> PackBits(const GrayBitmap& bitmap, int pitch, InkBit ink);

/// The printable ASCII characters of a serif, a sans-serif, a bold and a monospaced face, each cut to its box.
std::vector<GrayBitmap> RenderGlyphs(int pixelsPerEm);

/// The defaults are an A4 page of 10-point type at 300 dpi.
struct PageStyle {
    int width = 2480;
    int height = 3508;
    int margin = 240;
    int pixelsPerEm = 42;
    int lineHeight = 62;
    /// The text is turned counter-clockwise about the centre of the page, whose size stays as given.
    double turnDegrees = 0.0;
    /// One of the DejaVu faces, such as "DejaVuSans-Bold".
    std::string face = "DejaVuSerif";
};

/// A word and the face that it is set in; a word "\n" ends a paragraph.
struct StyledWord {
    std::wstring text;
    std::string face;
};

struct TextPage {
    GrayBitmap image;
    /// The words drawn, with their punctuation, in reading order.
    std::vector<std::wstring> words;
};

/// English sentences in paragraphs that end with '\n'; each seed gives another order.
std::wstring SampleProse(int wordCount, unsigned seed = 1);

/// Sets as much of the text as fits, flush left, with an empty line after each '\n'.
TextPage RenderPage(const std::wstring& text, const PageStyle& style = {});
/// Draws a line of text whose first origin is (x, baseline), and answers its width.
int DrawText(GrayBitmap& page, const std::wstring& text, const std::string& face, int pixelsPerEm, int x, int baseline);

/// A table of text, drawn on a page of its own.
struct TablePage {
    GrayBitmap image;
    /// By rows, as drawn.
    std::vector<std::vector<std::wstring>> cells;
    /// The edges between and around the columns and the rows, from left to right and from top to bottom; the rules
    /// lie along them.
    std::vector<int> columnEdges, rowEdges;
};

/// No rules, rules above and below the table and under its first row, or rules around every cell.
enum class TableRules { None, Head, Grid };

/// Sets each column as wide as its widest text, with some room around it, the first at (margin, margin).
TablePage RenderTable(const std::vector<std::vector<std::wstring>>& rows, TableRules rules,
                      const PageStyle& style = {});

/// The same for words that each have a face of their own.
TextPage RenderWords(const std::vector<StyledWord>& words, const PageStyle& style = {});

} // namespace test
