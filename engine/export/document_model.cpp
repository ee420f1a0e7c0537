/*
 * Turns a recognised page into a model of paragraphs, tables and pictures, placed on a page
 * measured in twips. MakePage feeds the layout's blocks one by one to a PageBuilder, which scales
 * pixels to twips, cuts paragraphs into lines and phrases and derives a table's grid from its
 * cells. The functions at the end read that model: they join runs into flowing text and fit tables
 * and pictures into a given width.
 */
#include "engine/export/document_model.h"

#include "engine/export/png.h"
#include "engine/objects/region.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace engine::writers {
namespace {

// Pages stay between 1 and 22 inches a side. A larger source is scaled down as a whole, while a
// smaller one keeps its scale and gets a page with room to spare.
constexpr int kSmallestPage = kTwipsPerInch;
constexpr int kLargestPage = 22 * kTwipsPerInch;
constexpr int kHalfPoint = kTwipsPerPoint / 2;
constexpr int kSmallestFont = kTwipsPerPoint;
constexpr int kLargestFont = 1000 * kTwipsPerPoint;
constexpr int kDefaultFont = 11 * kTwipsPerPoint;
/// In ems. Justified and monospaced text stays below it.
constexpr double kWideGap = 1.5;
/// In ems.
constexpr double kUsualLinePitch = 1.2;
/// How much wider than on the page a line may come out in another typeface.
constexpr double kSpareWidth = 0.2;

bool InRange(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

bool IsRightToLeft(char32_t c)
{
    return InRange(c, 0x0590, 0x08FF) || InRange(c, 0xFB1D, 0xFDFF) || InRange(c, 0xFE70, 0xFEFC);
}

/// Thai, Chinese and Japanese.
bool IsWrittenWithoutSpaces(char32_t c)
{
    return InRange(c, 0x0E00, 0x0E7F) || InRange(c, 0x2E80, 0x30FF) || InRange(c, 0x3400, 0x9FFF) ||
           InRange(c, 0xF900, 0xFAFF) || InRange(c, 0xFF00, 0xFF9F) || InRange(c, 0x20000, 0x3FFFF);
}

/// XML cannot hold most of these, and the other formats give them meanings of their own.
bool IsUnprintable(char32_t c)
{
    return c < 0x20 || InRange(c, 0x7F, 0x9F) || InRange(c, 0xFFFE, 0xFFFF);
}

struct Letter {
    wchar_t c;
    Emphasis emphasis;
};

/// A word's text as runs of one emphasis each, which the characters of its paragraph give.
std::vector<Run> ReadableRuns(const WordRecord& word, const ParagraphRecord& paragraph)
{
    const auto first = static_cast<size_t>(word.firstPosition);
    std::vector<Letter> letters;
    for (size_t index = 0; index < word.text.size(); ++index) {
        const size_t position = first + index;
        const CharRecord* character =
            position < paragraph.characters.size() ? &paragraph.characters[position] : nullptr;
        letters.push_back(
            {word.text[index], character ? Emphasis{character->isBold, character->isItalic} : Emphasis{}});
    }
    // Positions in the paragraph count the unprintable letters too, so these go only after every
    // letter has got its emphasis.
    std::erase_if(letters, [](const Letter& letter) { return IsUnprintable(letter.c); });
    if (first < paragraph.characters.size() && paragraph.characters[first].language == kHebrew)
        std::ranges::reverse(letters);

    std::vector<Run> runs;
    for (const Letter& letter : letters)
        AppendRun(runs, std::wstring_view(&letter.c, 1), letter.emphasis);
    return runs;
}

wchar_t CharacterBefore(const WordRecord& word, const ParagraphRecord& paragraph)
{
    const auto first = static_cast<size_t>(word.firstPosition);
    return first > 0 && first <= paragraph.text.size() ? paragraph.text[first - 1] : L'\0';
}

// Spaces are left out of the total, but digits, punctuation and line breaks count against: 5 of 8
// such characters pass since 10 > 8, 4 of 8 do not, and an empty text is left-to-right.
bool IsMostlyRightToLeft(std::wstring_view text)
{
    return std::ranges::count_if(text, IsRightToLeft) * 2 > std::ssize(text) - std::ranges::count(text, L' ');
}

LONG CentreY(const RECT& rect)
{
    return (rect.top + rect.bottom) / 2;
}

// One cell with a place is enough. This also promises MakeTable at least one row and one column,
// which Edges needs for its front and back.
bool HasGrid(const BlockRecord& table)
{
    return std::ranges::any_of(table.cells, [](const BlockRecord& cell) { return cell.row >= 0 && cell.column >= 0; });
}

bool IsPicture(BlockType type)
{
    return type == BlockType::Picture || type == BlockType::Code || type == BlockType::Drawing;
}

/// The middle of a set of values, which are not all alike where a table's grid is not quite straight.
LONG Median(std::vector<LONG> values)
{
    // The values must not be empty. Of an even number the upper middle one is taken: 10 and 20
    // give 20.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

/// Whether a rule lies along the edge from `from` to `to` at `at`: near enough across, and along most of it.
bool RunsAlong(const SeparatorRecord& rule, bool isHorizontalEdge, LONG at, LONG from, LONG to, LONG tolerance)
{
    const RECT& ends = rule.ends;
    const bool isHorizontal = std::abs(ends.right - ends.left) >= std::abs(ends.bottom - ends.top);
    if (isHorizontal != isHorizontalEdge)
        return false;
    const auto [across, start, end] =
        isHorizontal
            ? std::tuple{(ends.top + ends.bottom) / 2, std::min(ends.left, ends.right), std::max(ends.left, ends.right)}
            : std::tuple{(ends.left + ends.right) / 2, std::min(ends.top, ends.bottom),
                         std::max(ends.top, ends.bottom)};
    // Negative where the two do not meet, so that the test below fails. For an edge from 100 to
    // 300, a rule from 150 to 400 covers 150, and 300 > 200 passes.
    const LONG covered = std::min(end, to) - std::max(start, from);
    return std::abs(across - at) <= tolerance + rule.thickness && covered * 2 > to - from;
}

// Builds one page in a fixed order: the constructor sets the scale and fetches the pictures, Add
// takes each block in the layout's order, and Take moves the page out, after which the builder is
// spent.
class PageBuilder {
public:
    explicit PageBuilder(const ExportPage& source)
        : m_sourceWidth(source.width), m_sourceHeight(source.height),
          m_dpi(source.dpi > 0 ? source.dpi : ExportPage().dpi)
    {
        // At 300 dpi a pixel is 4.8 twips. A side of 3508 pixels comes to 16838 twips and keeps
        // that scale; one of 10000 would pass 22 inches, so the scale falls to 3.168 and
        // m_shrinkage to 0.66. The 1 in the maximum prevents a division by zero.
        const double natural = static_cast<double>(kTwipsPerInch) / (source.dpi > 0 ? source.dpi : ExportPage().dpi);
        m_twipsPerPixel =
            std::min(natural, static_cast<double>(kLargestPage) / std::max({source.width, source.height, 1}));
        m_shrinkage = m_twipsPerPixel / natural;
        m_page.width = std::max<int>(Twips(source.width), kSmallestPage);
        m_page.height = std::max<int>(Twips(source.height), kSmallestPage);
        if (source.layout && source.pictures)
            TakePictures(source);
    }

    // A table without a grid is written as the paragraphs of its cells. Pictures come from the
    // ready list by turn, so blocks must arrive in the order of the layout that the constructor
    // read.
    void Add(const BlockRecord& block)
    {
        if (block.type == BlockType::Table && HasGrid(block))
            m_page.blocks.emplace_back(MakeTable(block));
        else if (IsPicture(block.type))
            AddPicture(block.rect);
        else
            for (Paragraph& paragraph : ParagraphsOf(block))
                m_page.blocks.emplace_back(std::move(paragraph));
    }

    Page Take() { return std::move(m_page); }

private:
    LONG Twips(LONG pixels) const
    {
        return static_cast<LONG>(std::lround(std::clamp<double>(pixels * m_twipsPerPixel, 0, kLargestPage)));
    }

    RECT Twips(const RECT& rect) const
    {
        return {Twips(rect.left), Twips(rect.top), Twips(rect.right), Twips(rect.bottom)};
    }

    /// Those of a text block, and of whatever a table's cell holds inside it.
    std::vector<Paragraph> ParagraphsOf(const BlockRecord& block) const
    {
        const bool isSideways = block.text.rotation == Rotation::Clockwise ||
                                block.text.rotation == Rotation::CounterClockwise ||
                                block.text.kind == TextKind::Stacked;
        std::vector<Paragraph> paragraphs;
        for (const ParagraphRecord& record : block.text.paragraphs) {
            Paragraph paragraph = {.fontSize = MedianFontSize(record),
                                   .isRightToLeft = IsMostlyRightToLeft(record.text)};
            paragraph.lines = SplitIntoLines(record, paragraph.fontSize);
            // Place reads the first and the last line, so a paragraph with nothing printable has
            // to be dropped before it.
            if (paragraph.lines.empty())
                continue;
            Place(paragraph, isSideways);
            paragraphs.push_back(std::move(paragraph));
        }
        for (const BlockRecord& inner : block.cells)
            for (Paragraph& paragraph : ParagraphsOf(inner))
                paragraphs.push_back(std::move(paragraph));
        return paragraphs;
    }

    /// The cells' rectangles give the grid, and the table's rules the cells' borders.
    Table MakeTable(const BlockRecord& block) const
    {
        LONG rowCount = 0;
        LONG columnCount = 0;
        for (const BlockRecord& cell : block.cells) {
            rowCount = std::max(rowCount, cell.row + 1);
            columnCount = std::max(columnCount, cell.column + 1);
        }
        std::vector<std::vector<LONG>> lefts(columnCount), rights(columnCount), tops(rowCount), bottoms(rowCount);
        for (const BlockRecord& cell : block.cells) {
            if (cell.row < 0 || cell.column < 0)
                continue;
            lefts[cell.column].push_back(cell.rect.left);
            rights[cell.column].push_back(cell.rect.right);
            tops[cell.row].push_back(cell.rect.top);
            bottoms[cell.row].push_back(cell.rect.bottom);
        }

        Table table;
        // The edges stay in source pixels, like the rules they belong with, and become twips only
        // at the end. There each is raised to at least one more than its predecessor: 100, 100, 90
        // come out as 100, 101, 102.
        table.columnEdges = Edges(lefts, rights, block.rect.left, block.rect.right);
        table.rowEdges = Edges(tops, bottoms, block.rect.top, block.rect.bottom);
        table.cells.resize(static_cast<size_t>(rowCount) * columnCount);
        const LONG tolerance = std::max<LONG>(m_dpi / kRuleTolerancesPerInch, 1);
        for (const BlockRecord& cell : block.cells) {
            if (cell.row < 0 || cell.column < 0)
                continue;
            Cell& placed = table.cells[static_cast<size_t>(cell.row) * columnCount + cell.column];
            for (Paragraph& paragraph : ParagraphsOf(cell))
                placed.paragraphs.push_back(std::move(paragraph));
            const RECT& box = cell.rect;
            const auto ruled = [&](bool isHorizontal, LONG at, LONG from, LONG to) {
                return std::ranges::any_of(block.separators, [&](const SeparatorRecord& rule) {
                    return RunsAlong(rule, isHorizontal, at, from, to, tolerance);
                });
            };
            placed.rules = {.left = ruled(false, box.left, box.top, box.bottom),
                            .top = ruled(true, box.top, box.left, box.right),
                            .right = ruled(false, box.right, box.top, box.bottom),
                            .bottom = ruled(true, box.bottom, box.left, box.right)};
        }
        // Office programs refuse a column or a row of no width.
        for (std::vector<LONG>* edges : {&table.columnEdges, &table.rowEdges})
            for (size_t index = 0; index < edges->size(); ++index)
                (*edges)[index] = std::max<LONG>(Twips((*edges)[index]), index > 0 ? (*edges)[index - 1] + 1 : 0);
        return table;
    }

    /// Neighbouring cells share an edge; a column or a row without any cell takes an even share of what is left.
    static std::vector<LONG> Edges(const std::vector<std::vector<LONG>>& starts,
                                   const std::vector<std::vector<LONG>>& ends, LONG first, LONG last)
    {
        const size_t count = starts.size();
        // -1 marks an edge that no cell has given. Inner edges are taken from the cells that start
        // there, otherwise from those that end there.
        std::vector<LONG> edges(count + 1, -1);
        edges.front() = starts.front().empty() ? first : Median(starts.front());
        edges.back() = ends.back().empty() ? last : Median(ends.back());
        for (size_t index = 1; index < count; ++index)
            if (!starts[index].empty())
                edges[index] = Median(starts[index]);
            else if (!ends[index - 1].empty())
                edges[index] = Median(ends[index - 1]);
        for (size_t index = 1; index <= count; ++index) {
            if (edges[index] >= 0)
                continue;
            // Gaps are filled from the front, each with a step towards the next known edge: 0, -1,
            // -1, 300 gives 100 first, then 100 + 200 / 2 = 200. The search ends at the last edge
            // at the latest, which needs to be 0 or more.
            size_t next = index;
            while (edges[next] < 0)
                ++next;
            edges[index] = edges[index - 1] + (edges[next] - edges[index - 1]) / static_cast<LONG>(next - index + 1);
        }
        return edges;
    }

    RECT InsidePage(const RECT& rect) const { return Intersection(rect, {0, 0, m_sourceWidth, m_sourceHeight}); }

    /// All at once, since the page image may have to be read again for them.
    void TakePictures(const ExportPage& source)
    {
        // Picks just the blocks that AddPicture will accept, in the same order; if the two tests
        // differed, pictures would land in each other's places.
        std::vector<RECT> rects;
        for (const BlockRecord& block : source.layout->blocks)
            if (const RECT inside = InsidePage(block.rect); IsPicture(block.type) && !IsEmpty(inside))
                rects.push_back(inside);
        if (rects.empty())
            return;
        const std::vector<ColourPixels> pixels = source.pictures(rects);
        for (size_t index = 0; index < rects.size() && index < pixels.size(); ++index)
            m_pictures.push_back(
                {EncodePng(pixels[index]), Twips(rects[index]), pixels[index].width, pixels[index].height});
    }

    void AddPicture(const RECT& rect)
    {
        if (!IsEmpty(InsidePage(rect)) && m_nextPicture < m_pictures.size())
            m_page.blocks.emplace_back(std::move(m_pictures[m_nextPicture++]));
    }

    /// The recogniser's sizes waver from line to line, which is not worth copying.
    int MedianFontSize(const ParagraphRecord& record) const
    {
        // Sizes of 0 or less are skipped. The median is scaled like the page, then rounded to half
        // points: 217 twips become 220, which is 11 points.
        std::vector<LONG> sizes;
        for (const CharRecord& character : record.characters)
            if (character.fontSize > 0)
                sizes.push_back(character.fontSize);
        if (sizes.empty())
            return kDefaultFont;
        const auto median = sizes.begin() + std::ssize(sizes) / 2;
        std::ranges::nth_element(sizes, median);
        const double size = std::clamp<double>(*median * m_shrinkage, kSmallestFont, kLargestFont);
        return static_cast<int>(std::lround(size / kHalfPoint)) * kHalfPoint;
    }

    // Relies on the words being in reading order, since each is compared only with the last line.
    // Words with nothing printable are skipped, so that each line has a phrase and each phrase a
    // run.
    std::vector<Line> SplitIntoLines(const ParagraphRecord& record, int fontSize) const
    {
        std::vector<Line> lines;
        for (const WordRecord& word : record.words) {
            const std::vector<Run> runs = ReadableRuns(word, record);
            if (runs.empty())
                continue;
            const RECT box = Twips(word.rect);
            const wchar_t before = CharacterBefore(word, record);
            // In scripts without spaces only its place tells that a word begins a line.
            if (lines.empty() || before == L'\n' ||
                (before != L' ' && box.top >= lines.back().box.bottom && box.left < lines.back().box.right - fontSize))
                lines.emplace_back();

            Line& line = lines.back();
            const LONG gap = std::max(box.left - line.box.right, line.box.left - box.right);
            // At 11 points, a gap over 330 twips opens a new phrase. A smaller one gets a space
            // only if the text has one, in the emphasis of the letters before it.
            if (line.phrases.empty() || gap > kWideGap * fontSize)
                line.phrases.emplace_back();
            else if (before == L' ')
                AppendRun(line.phrases.back().runs, L" ", line.phrases.back().runs.back().emphasis);

            Phrase& phrase = line.phrases.back();
            for (const Run& run : runs)
                AppendRun(phrase.runs, run.text, run.emphasis);
            phrase.box = Union(phrase.box, box);
            line.box = Union(line.box, box);
        }
        return lines;
    }

    void Place(Paragraph& paragraph, bool isSideways) const
    {
        RECT ink = {};
        for (const Line& line : paragraph.lines)
            ink = Union(ink, line.box);

        const auto lineCount = static_cast<int>(paragraph.lines.size());
        const LONG firstY = CentreY(paragraph.lines.front().box);
        const LONG lastY = CentreY(paragraph.lines.back().box);
        // Three lines whose first and last centres are 560 twips apart get a pitch of 280. A
        // single line has no distance to measure, so it takes 1.2 em, as sideways text does: 264
        // twips at 11 points.
        paragraph.linePitch = lineCount > 1 && !isSideways
                                  ? std::max<int>((lastY - firstY) / (lineCount - 1), paragraph.fontSize)
                                  : static_cast<int>(paragraph.fontSize * kUsualLinePitch);

        // Sideways text is written level, from the corner where it stood.
        const LONG length = isSideways ? ink.bottom - ink.top : ink.right - ink.left;
        // A line of 2000 twips at 11 points gets 400 + 220 = 620 to spare, on the side towards
        // which the text runs.
        const LONG spare = static_cast<LONG>(length * kSpareWidth) + paragraph.fontSize;
        RECT& frame = paragraph.frame;
        frame.left = std::max<LONG>(paragraph.isRightToLeft ? ink.left - spare : ink.left, 0);
        frame.right = std::min<LONG>(ink.left + length + (paragraph.isRightToLeft ? 0 : spare), m_page.width);
        // Comes after the cut at the page's edge and wins over it, so the frame is at least one em
        // wide.
        frame.right = std::max<LONG>(frame.right, frame.left + paragraph.fontSize);
        // Word processors put a line's extra height above its letters.
        frame.top = std::max<LONG>(ink.top - (paragraph.linePitch - paragraph.fontSize), 0);
        frame.bottom = frame.top + lineCount * paragraph.linePitch;
    }

    /// A rule this close to a cell's edge, or closer, is drawn as its border.
    static constexpr int kRuleTolerancesPerInch = 30;

    std::vector<Picture> m_pictures;
    size_t m_nextPicture = 0;
    LONG m_sourceWidth = 0;
    LONG m_sourceHeight = 0;
    int m_dpi = 0;
    Page m_page;
    double m_twipsPerPixel = 0;
    double m_shrinkage = 1;
};

} // namespace

// Extends the last run if the emphasis matches, so neighbours in a list built here differ in
// emphasis. The text must not be empty: FlowingRuns reads the first and last letters of runs
// without asking.
void AppendRun(std::vector<Run>& runs, std::wstring_view text, Emphasis emphasis)
{
    if (runs.empty() || runs.back().emphasis != emphasis)
        runs.push_back({std::wstring(), emphasis});
    runs.back().text += text;
}

std::wstring TextOf(const std::vector<Run>& runs)
{
    std::wstring text;
    for (const Run& run : runs)
        text += run.text;
    return text;
}

std::vector<Run> Line::Runs() const
{
    std::vector<Run> runs;
    for (const Phrase& phrase : phrases) {
        if (!runs.empty())
            AppendRun(runs, L" ", runs.back().emphasis);
        for (const Run& run : phrase.runs)
            AppendRun(runs, run.text, run.emphasis);
    }
    return runs;
}

std::vector<Run> Paragraph::FlowingRuns() const
{
    std::vector<Run> runs;
    for (const Line& line : lines) {
        const std::vector<Run> next = line.Runs();
        // A line break becomes a space unless the letters on both its sides belong to scripts
        // without spaces: two Chinese lines join directly, a Chinese and an English one get a
        // space. Each line must have a run.
        if (!runs.empty() &&
            !(IsWrittenWithoutSpaces(runs.back().text.back()) && IsWrittenWithoutSpaces(next.front().text.front())))
            AppendRun(runs, L" ", runs.back().emphasis);
        for (const Run& run : next)
            AppendRun(runs, run.text, run.emphasis);
    }
    return runs;
}

std::wstring Cell::Text() const
{
    std::wstring text;
    for (const Paragraph& paragraph : paragraphs)
        text += (text.empty() ? L"" : L"\n") + paragraph.FlowingText();
    return text;
}

int Table::FontSize() const
{
    std::vector<LONG> sizes;
    for (const Cell& cell : cells)
        for (const Paragraph& paragraph : cell.paragraphs)
            sizes.push_back(paragraph.fontSize);
    return sizes.empty() ? kDefaultFont : static_cast<int>(Median(std::move(sizes)));
}

TableLayout::TableLayout(const Table& table, LONG mostWidth)
{
    for (size_t column = 0; column < table.ColumnCount(); ++column)
        columnWidths.push_back(table.columnEdges[column + 1] - table.columnEdges[column]);
    for (size_t row = 0; row < table.RowCount(); ++row)
        rowHeights.push_back(table.rowEdges[row + 1] - table.rowEdges[row]);
    // Taken before the loop changes the columns. Widths of 3000 and 1000 in at most 2000 become
    // 1500 and 500; division rounds down, and a column keeps at least 1 twip. A mostWidth of 0 or
    // less sets no limit, and heights stay as they are.
    const LONG width = Width();
    if (mostWidth > 0 && width > mostWidth)
        for (LONG& columnWidth : columnWidths)
            columnWidth = std::max<LONG>(static_cast<LONG>(static_cast<int64_t>(columnWidth) * mostWidth / width), 1);
}

LONG TableLayout::Width() const
{
    LONG width = 0;
    for (const LONG columnWidth : columnWidths)
        width += columnWidth;
    return width;
}

// Keeps the proportions: 4000 by 3000 in at most 2000 gives 2000 by 1500. A box that fits is not
// enlarged, and a mostWidth of 0 or less sets no limit.
RECT FittedSize(const RECT& box, LONG mostWidth)
{
    const LONG width = box.right - box.left;
    const LONG height = box.bottom - box.top;
    if (width <= mostWidth || mostWidth <= 0)
        return {0, 0, width, height};
    return {0, 0, mostWidth, std::max<LONG>(static_cast<LONG>(static_cast<int64_t>(height) * mostWidth / width), 1)};
}

// A twelfth of the shorter side: 12240 by 15840 twips gives 1020.
int Page::Margin() const
{
    constexpr int kMarginsPerPage = 12;
    return std::min(width, height) / kMarginsPerPage;
}

// Without a layout the page has its size but no blocks.
Page MakePage(const ExportPage& source)
{
    PageBuilder builder(source);
    if (source.layout)
        for (const BlockRecord& block : source.layout->blocks)
            builder.Add(block);
    return builder.Take();
}

} // namespace engine::writers
