#pragma once

// What the writers write. All lengths are in twips, and all text is in reading order and free of control characters.

#include "engine/export/export.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::writers {

inline constexpr int kTwipsPerInch = 1440;
/// The page's own typeface is not known. This one is narrow, so that lines fit the place they had.
inline constexpr std::string_view kFontName = "Times New Roman";

struct Emphasis {
    bool isBold = false;
    bool isItalic = false;

    friend bool operator==(const Emphasis&, const Emphasis&) = default;
};

/// Characters of one emphasis.
struct Run {
    std::wstring text;
    Emphasis emphasis = {};
};

/// Adds text to the last run if it has the same emphasis, or as a run of its own.
void AppendRun(std::vector<Run>& runs, std::wstring_view text, Emphasis emphasis);
std::wstring TextOf(const std::vector<Run>& runs);

/// Words that stand together, with no wide gap between them.
struct Phrase {
    /// At least one.
    std::vector<Run> runs = {};
    RECT box = {};

    std::wstring Text() const { return TextOf(runs); }
};

struct Line {
    /// At least one.
    std::vector<Phrase> phrases = {};
    RECT box = {};

    std::wstring Text() const { return TextOf(Runs()); }
    /// The phrases, with a space between each two.
    std::vector<Run> Runs() const;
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
    std::wstring FlowingText() const { return TextOf(FlowingRuns()); }
    std::vector<Run> FlowingRuns() const;
};

/// Which edges of a cell the page had a rule along.
struct Rules {
    bool left = false;
    bool top = false;
    bool right = false;
    bool bottom = false;
};

struct Cell {
    /// Their frames are not used: a cell's text flows inside it.
    std::vector<Paragraph> paragraphs = {};
    Rules rules = {};

    /// Its paragraphs, one to a line.
    std::wstring Text() const;
};

struct Table {
    /// From the left of the first column to the right of the last, and likewise for the rows.
    std::vector<LONG> columnEdges = {};
    std::vector<LONG> rowEdges = {};
    /// Row by row, one for each place of the grid.
    std::vector<Cell> cells = {};

    size_t ColumnCount() const { return columnEdges.size() - 1; }
    size_t RowCount() const { return rowEdges.size() - 1; }
    const Cell& At(size_t row, size_t column) const { return cells[row * ColumnCount() + column]; }
    RECT Box() const { return {columnEdges.front(), rowEdges.front(), columnEdges.back(), rowEdges.back()}; }
    /// Of the text in its cells, or the default when they are empty.
    int FontSize() const;
};

/// A table's columns and rows as a writer sets them out.
struct TableLayout {
    /// The widths fit within `mostWidth`, unless that is 0.
    TableLayout(const Table& table, LONG mostWidth);

    std::vector<LONG> columnWidths;
    std::vector<LONG> rowHeights;

    LONG Width() const;
};

/// The space between a cell's edge and its text, on the left and on the right.
inline constexpr int kCellMargin = 30;

struct Picture {
    /// A PNG file.
    std::string png;
    RECT box = {};
    int pixelWidth = 0;
    int pixelHeight = 0;
};

/// A rectangle at the origin of the size of `box`, made smaller where needed to be at most `mostWidth` wide.
RECT FittedSize(const RECT& box, LONG mostWidth);

using Block = std::variant<Paragraph, Table, Picture>;

struct Page {
    int width = 0;
    int height = 0;
    /// In reading order.
    std::vector<Block> blocks = {};

    /// The margin on each side of flowing text.
    int Margin() const;
    /// The width of the paper between the margins.
    int TextWidth() const { return width - 2 * Margin(); }
};

/// A page beyond the sizes that office programs take is scaled down, or given more paper.
Page MakePage(const ExportPage& source);

/// Calls the one of `visitors` that takes the block.
template <class... Visitors>
decltype(auto) Visit(const Block& block, Visitors... visitors)
{
    struct Overloads : Visitors... {
        using Visitors::operator()...;
    };
    return std::visit(Overloads{visitors...}, block);
}

} // namespace engine::writers
