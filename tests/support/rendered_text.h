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

} // namespace test
