#include "engine/reading/table_finding.h"

#include "engine/imaging/tones.h"
#include "engine/objects/region.h"
#include "engine/reading/line_ink.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

namespace engine {
namespace {

/// How far apart a horizontal and a vertical rule may lie and still meet, and two rules still lie along one line.
constexpr int kMeetingDistance = 4;
/// A cell's line is often figures alone, without the descenders that the recogniser makes room for below a line of
/// text; with the room of other lines it read many a 9 as a Q or a 0.
constexpr int kCellLineMargin = 6;
/// The columns of a table without rules lie further apart than this, in heights of its lines; words lie about a
/// third of it apart, and little more where lines are justified.
constexpr double kColumnGap = 0.8;
/// Fewer rows than this do not make a table without rules.
constexpr size_t kFewestRows = 3;
/// Runs of ink rows closer than this, in heights of the larger, are one line: a letter and its accents or dot.
constexpr double kLineJoin = 0.3;
/// How far from a table's block, in heights of its lines, across and down, other blocks of it may lie.
constexpr std::pair<LONG, LONG> kClusterReach = {4, 2};
/// Smaller pieces of ink in a cell are what is left of a rule, or dust.
constexpr LONG kSmallestInk = 3;

LONG WidthOf(const RECT& rect)
{
    return rect.right - rect.left;
}

LONG HeightOf(const RECT& rect)
{
    return rect.bottom - rect.top;
}

bool IsSame(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool IsHorizontal(const RECT& rule)
{
    return WidthOf(rule) >= HeightOf(rule);
}

/// From `first` to `end`, along rows or columns.
struct Run {
    LONG first;
    LONG end;

    LONG Length() const { return end - first; }
};

/// The runs of rows, or of columns, of `within` that hold ink.
std::vector<Run> InkRuns(const Raster& ink, const RECT& within, bool alongRows)
{
    const LONG count = alongRows ? HeightOf(within) : WidthOf(within);
    std::vector<bool> hasInk(static_cast<size_t>(std::max<LONG>(count, 0)));
    for (LONG y = within.top; y < within.bottom; ++y) {
        const l_uint32* row = ink.Row(y);
        for (LONG x = within.left; x < within.right; ++x)
            if (GET_DATA_BIT(row, x))
                hasInk[static_cast<size_t>(alongRows ? y - within.top : x - within.left)] = true;
    }
    const LONG start = alongRows ? within.top : within.left;
    std::vector<Run> runs;
    for (LONG index = 0; index < count; ++index) {
        if (!hasInk[static_cast<size_t>(index)])
            continue;
        if (!runs.empty() && runs.back().end == start + index)
            ++runs.back().end;
        else
            runs.push_back({start + index, start + index + 1});
    }
    return runs;
}

/// The lines of text in `within`, as runs of rows.
std::vector<Run> LinesIn(const Raster& ink, const RECT& within)
{
    std::vector<Run> lines;
    for (const Run& run : InkRuns(ink, within, true)) {
        const double join =
            kLineJoin * static_cast<double>(std::max(run.Length(), lines.empty() ? 0 : lines.back().Length()));
        if (!lines.empty() && static_cast<double>(run.first - lines.back().end) < join)
            lines.back().end = run.end;
        else
            lines.push_back(run);
    }
    return lines;
}

LONG MedianHeight(std::vector<Run> lines)
{
    const auto middle = lines.begin() + std::ssize(lines) / 2;
    std::ranges::nth_element(lines, middle, {}, &Run::Length);
    return middle->Length();
}

/// A table's rows and columns, between neighbouring edges.
struct Grid {
    RECT rect = {};
    std::vector<LONG> columnEdges = {};
    std::vector<LONG> rowEdges = {};
    std::vector<RECT> rules = {};
};

/// The middles of rules, those along one line made one, with the bounds where the rules leave them out.
std::vector<LONG> EdgesAlong(std::vector<LONG> middles, LONG first, LONG last)
{
    std::ranges::sort(middles);
    std::vector<LONG> edges{first};
    for (const LONG middle : middles)
        if (middle - edges.back() > 2 * kMeetingDistance)
            edges.push_back(middle);
    if (last - edges.back() > 2 * kMeetingDistance)
        edges.push_back(last);
    else
        edges.back() = last;
    return edges;
}

/// Groups of horizontal and vertical rules that meet, two or more of each, which enclose two cells or more.
std::vector<Grid> RuledGrids(const std::vector<LaidOutBlock>& blocks)
{
    std::vector<RECT> rules;
    for (const LaidOutBlock& laidOut : blocks)
        if (laidOut.block.kind == FoundBlock::Kind::Rule)
            rules.push_back(laidOut.block.rect);

    std::vector<size_t> group(rules.size());
    std::iota(group.begin(), group.end(), size_t{0});
    const auto root = [&](size_t index) {
        while (group[index] != index)
            index = group[index] = group[group[index]];
        return index;
    };
    for (size_t a = 0; a < rules.size(); ++a)
        for (size_t b = a + 1; b < rules.size(); ++b)
            if (IsHorizontal(rules[a]) != IsHorizontal(rules[b]) &&
                !IsEmpty(Intersection(Grown(rules[a], kMeetingDistance), Grown(rules[b], kMeetingDistance))))
                group[root(a)] = root(b);

    std::map<size_t, std::vector<RECT>> members;
    for (size_t index = 0; index < rules.size(); ++index)
        members[root(index)].push_back(rules[index]);
    std::vector<Grid> grids;
    for (const auto& [_, grouped] : members) {
        std::vector<LONG> rows, columns;
        for (const RECT& rule : grouped) {
            if (IsHorizontal(rule))
                rows.push_back((rule.top + rule.bottom) / 2);
            else
                columns.push_back((rule.left + rule.right) / 2);
        }
        if (rows.size() < 2 || columns.size() < 2)
            continue;
        Grid grid{.rect = BoundingRect(grouped), .rules = grouped};
        grid.columnEdges = EdgesAlong(columns, grid.rect.left, grid.rect.right);
        grid.rowEdges = EdgesAlong(rows, grid.rect.top, grid.rect.bottom);
        if ((grid.columnEdges.size() - 1) * (grid.rowEdges.size() - 1) >= 2)
            grids.push_back(std::move(grid));
    }
    return grids;
}

/// A table's part of the page with its rules painted out, and its ink.
struct TableImage {
    TableImage(const Raster& page, const RECT& rect, const std::vector<RECT>& rules)
        : place(Intersection(rect, page.Bounds())), tones(page.Clipped(place))
    {
        for (const RECT& rule : rules)
            tones.Fill(Moved(Grown(rule, 1), -place.left, -place.top), kWhite);
        ink = InkOf(tones);
    }

    RECT place;
    Raster tones;
    Raster ink;
};

/// The rule blocks that meet `rect`.
std::vector<RECT> RulesNear(const std::vector<LaidOutBlock>& blocks, const RECT& rect)
{
    std::vector<RECT> rules;
    for (const LaidOutBlock& laidOut : blocks)
        if (laidOut.block.kind == FoundBlock::Kind::Rule && !IsEmpty(Intersection(laidOut.block.rect, rect)))
            rules.push_back(laidOut.block.rect);
    return rules;
}

/// The columns of a block whose lines stand in a grid of words with wide gaps between them, if it is one. Rules
/// across it or just above or below it, as around a table's head, are the table's own.
std::optional<Grid> AlignedColumns(const Raster& page, const RECT& rect, const std::vector<LaidOutBlock>& blocks)
{
    const TableImage image(page, rect, RulesNear(blocks, rect));
    const std::vector<Run> lines = LinesIn(image.ink, image.ink.Bounds());
    if (lines.size() < kFewestRows)
        return {};
    const double widestGap = kColumnGap * static_cast<double>(MedianHeight(lines));
    const std::vector<Run> inkColumns = InkRuns(image.ink, image.ink.Bounds(), false);

    // The outer cells take in the room that the recogniser wants around the ink, and the rules less than a row
    // away above and below.
    std::vector<LONG> pitches;
    for (size_t index = 1; index < lines.size(); ++index)
        pitches.push_back(lines[index].first - lines[index - 1].first);
    std::ranges::nth_element(pitches, pitches.begin() + std::ssize(pitches) / 2);
    const LONG pitch = pitches[pitches.size() / 2];
    const RECT within = Intersection(Grown(image.place, kLineMargin), page.Bounds());
    Grid grid{.rules = RulesNear(blocks, {within.left, within.top - pitch, within.right, within.bottom + pitch})};
    grid.rect = Union(within, BoundingRect(grid.rules));
    grid.columnEdges.push_back(grid.rect.left);
    for (size_t index = 1; index < inkColumns.size(); ++index)
        if (static_cast<double>(inkColumns[index].first - inkColumns[index - 1].end) >= widestGap)
            grid.columnEdges.push_back(image.place.left + (inkColumns[index].first + inkColumns[index - 1].end) / 2);
    grid.columnEdges.push_back(grid.rect.right);
    if (grid.columnEdges.size() < 3)
        return {};

    grid.rowEdges.push_back(grid.rect.top);
    for (size_t index = 1; index < lines.size(); ++index)
        grid.rowEdges.push_back(image.place.top + (lines[index].first + lines[index - 1].end) / 2);
    grid.rowEdges.push_back(grid.rect.bottom);
    return grid;
}

/// Whether a line read on its own has a gap as wide as a table's between its words.
bool HasColumnGap(const FoundLine& line)
{
    const Raster ink = InkOf(line.image);
    const std::vector<Run> columns = InkRuns(ink, ink.Bounds(), false);
    const std::vector<Run> rows = InkRuns(ink, ink.Bounds(), true);
    if (rows.empty())
        return false;
    const double widestGap = kColumnGap * static_cast<double>(rows.back().end - rows.front().first);
    for (size_t index = 1; index < columns.size(); ++index)
        if (static_cast<double>(columns[index].first - columns[index - 1].end) >= widestGap)
            return true;
    return false;
}

/// Text blocks whose lines have such gaps, most of them, may be parts of a table without rules.
bool MayHoldColumns(const LaidOutBlock& laidOut)
{
    return laidOut.block.kind == FoundBlock::Kind::Text && !laidOut.lines.empty() &&
           2 * std::ranges::count_if(laidOut.lines, HasColumnGap) >= std::ssize(laidOut.lines);
}

/// The text blocks near a block whose lines have gaps like a table's, and near those, and so on: the layout analysis
/// may give a table's rows, or its columns, blocks of their own.
RECT ClusterAround(const std::vector<LaidOutBlock>& blocks, size_t seed)
{
    std::vector<LONG> heights;
    for (const FoundLine& line : blocks[seed].lines)
        heights.push_back(HeightOf(line.place));
    std::ranges::nth_element(heights, heights.begin() + std::ssize(heights) / 2);
    const LONG lineHeight = heights[heights.size() / 2];
    const LONG across = kClusterReach.first * lineHeight;
    const LONG down = kClusterReach.second * lineHeight;

    RECT cluster = blocks[seed].block.rect;
    for (bool grew = true; grew;) {
        grew = false;
        const RECT reach{cluster.left - across, cluster.top - down, cluster.right + across, cluster.bottom + down};
        for (const LaidOutBlock& other : blocks) {
            const RECT& rect = other.block.rect;
            const bool isInside = IsSame(Union(cluster, rect), cluster);
            if (other.block.kind == FoundBlock::Kind::Text && !isInside && !IsEmpty(Intersection(reach, rect))) {
                cluster = Union(cluster, rect);
                grew = true;
            }
        }
    }
    return cluster;
}

void AddLinesOfCell(const TableImage& image, const RECT& cell, int index, std::vector<FoundLine>& lines)
{
    const RECT inside = Intersection(Moved(cell, -image.place.left, -image.place.top), image.ink.Bounds());
    if (IsEmpty(inside))
        return;
    bool isFirst = true;
    for (const Run& line : LinesIn(image.ink, inside)) {
        const RECT ink = InkBounds(image.ink, {inside.left, line.first, inside.right, line.end});
        if (WidthOf(ink) < kSmallestInk && HeightOf(ink) < kSmallestInk)
            continue;
        // The line's image may reach past its cell, but holds nothing of it but the line's own ink.
        const RECT place = Intersection(Grown(ink, kCellLineMargin), image.tones.Bounds());
        const Raster mask = Raster::Create(WidthOf(place), HeightOf(place), ColourType::BlackWhite);
        pixRasterop(mask, ink.left - place.left, ink.top - place.top, WidthOf(ink), HeightOf(ink), PIX_SRC, image.ink,
                    ink.left, ink.top);
        lines.push_back({.image = InkUnder(image.tones, place, mask),
                         .place = Moved(place, image.place.left, image.place.top),
                         .startsParagraph = isFirst,
                         .cell = index});
        isFirst = false;
    }
}

LaidOutBlock TableOf(const Grid& grid, const Raster& page)
{
    const TableImage image(page, grid.rect, grid.rules);
    LaidOutBlock table{{.kind = FoundBlock::Kind::Table, .rect = image.place, .rules = grid.rules}};
    for (size_t row = 0; row + 1 < grid.rowEdges.size(); ++row) {
        for (size_t column = 0; column + 1 < grid.columnEdges.size(); ++column) {
            const RECT cell{grid.columnEdges[column], grid.rowEdges[row], grid.columnEdges[column + 1],
                            grid.rowEdges[row + 1]};
            const auto index = static_cast<int>(table.block.cells.size());
            table.block.cells.push_back({cell, static_cast<int>(row), static_cast<int>(column)});
            AddLinesOfCell(image, cell, index, table.lines);
        }
    }
    return table;
}

bool LiesWithin(const RECT& inner, const RECT& outer)
{
    const RECT common = Intersection(inner, outer);
    return 2 * int64_t{WidthOf(common)} * HeightOf(common) >= int64_t{WidthOf(inner)} * HeightOf(inner);
}

bool IsRuleOf(const LaidOutBlock& laidOut, const Grid& grid)
{
    return laidOut.block.kind == FoundBlock::Kind::Rule &&
           std::ranges::any_of(grid.rules, [&](const RECT& rule) { return IsSame(rule, laidOut.block.rect); });
}

/// Puts a table where the first of the text blocks that it covers stood, or else where its first rule did. The lines
/// of those blocks that lie outside it stay behind in a block of their own.
void PlaceTable(const Grid& grid, const Raster& page, std::vector<LaidOutBlock>& blocks)
{
    std::optional<size_t> textPlace, rulePlace;
    std::vector<LaidOutBlock> kept;
    for (LaidOutBlock& laidOut : blocks) {
        if (laidOut.block.kind != FoundBlock::Kind::Text || !LiesWithin(laidOut.block.rect, grid.rect)) {
            if (!rulePlace && IsRuleOf(laidOut, grid))
                rulePlace = kept.size();
            kept.push_back(std::move(laidOut));
            continue;
        }
        if (!textPlace)
            textPlace = kept.size();
        std::erase_if(laidOut.lines, [&](const FoundLine& line) { return LiesWithin(line.place, grid.rect); });
        if (!laidOut.lines.empty())
            kept.push_back(std::move(laidOut));
    }
    const size_t place = textPlace.value_or(rulePlace.value_or(kept.size()));
    kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(place), TableOf(grid, page));
    blocks = std::move(kept);
}

} // namespace

std::vector<LaidOutBlock> FindTables(std::vector<LaidOutBlock> blocks, const Raster& page)
{
    for (const Grid& grid : RuledGrids(blocks))
        PlaceTable(grid, page, blocks);

    for (size_t first = 0; first < blocks.size(); ++first) {
        if (!MayHoldColumns(blocks[first]))
            continue;
        // The whole cluster around the block, or else the longest run of such blocks from it that makes one table.
        std::vector<RECT> tries{ClusterAround(blocks, first)};
        size_t end = first + 1;
        while (end < blocks.size() && MayHoldColumns(blocks[end]))
            ++end;
        for (; end > first; --end) {
            RECT rect = {};
            for (size_t index = first; index < end; ++index)
                rect = Union(rect, blocks[index].block.rect);
            tries.push_back(rect);
        }
        for (const RECT& rect : tries) {
            if (const std::optional<Grid> grid = AlignedColumns(page, rect, blocks)) {
                PlaceTable(*grid, page, blocks);
                break;
            }
        }
    }
    return blocks;
}

} // namespace engine
