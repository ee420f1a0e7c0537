#pragma once

// What the writers write. All lengths are in twips, and all text is in reading order and free of control characters.

#include "engine/export/export.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::writers {

inline constexpr int kTwipsPerInch = 1440;
/// The page's own typeface is not known. This one is narrow, so that lines fit the place they had.
inline constexpr std::string_view kFontName = "Times New Roman";

/// Words that stand together, with no wide gap between them.
struct Phrase {
    std::wstring text;
    RECT box = {};
};

struct Line {
    /// At least one.
    std::vector<Phrase> phrases = {};
    RECT box = {};

    std::wstring Text() const;
};

struct Paragraph {
    /// At least one.
    std::vector<Line> lines = {};
    /// Where an exact copy puts it, with room to spare at the end of the lines.
    RECT frame = {};
    /// A whole number of half points.
    int fontSize = 0;
    int linePitch = 0;
    bool isRightToLeft = false;

    int HalfPoints() const { return fontSize * 2 / kTwipsPerPoint; }
    /// The lines as one run of text.
    std::wstring FlowingText() const;
};

struct Page {
    int width = 0;
    int height = 0;
    std::vector<Paragraph> paragraphs = {};

    /// The margin on each side of flowing text.
    int Margin() const;
};

/// A page beyond the sizes that office programs take is scaled down, or given more paper.
Page MakePage(const ExportPage& source);

} // namespace engine::writers
