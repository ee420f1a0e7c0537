#include "engine/reading/character_boxes.h"

#include "engine/objects/region.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace engine {
namespace {

RECT Transposed(const RECT& rect)
{
    return {rect.top, rect.left, rect.bottom, rect.right};
}

LONG WidthOf(const RECT& rect)
{
    return rect.right - rect.left;
}

/// The tip of a letter of the next line or word, or a piece of a rule.
bool IsIntruder(const RECT& piece, const RECT& window)
{
    const LONG depth = window.bottom / 4;
    return (piece.top == 0 && piece.bottom <= depth) ||
           (piece.bottom == window.bottom && piece.top >= window.bottom - depth);
}

/// The pieces from left to right, with those that stand above each other, like an i and its dot, made one.
std::vector<RECT> Columns(std::vector<RECT> pieces)
{
    std::ranges::sort(pieces, {}, [](const RECT& piece) { return piece.left + piece.right; });
    std::vector<RECT> columns;
    for (RECT piece : pieces) {
        for (; !columns.empty(); columns.pop_back()) {
            const RECT& last = columns.back();
            if (2 * WidthOf(Intersection(last, piece)) <= std::min(WidthOf(last), WidthOf(piece)))
                break;
            piece = Union(last, piece);
        }
        columns.push_back(piece);
    }
    return columns;
}

/// Roughly, beside that of an ordinary small letter.
double UsualWidth(const std::wstring& symbol)
{
    constexpr std::pair<std::wstring_view, double> kWidths[] = {
        {L".,:;'!|\u2018\u2019", 0.3}, {L"ijlI()[]-", 0.5}, {L"frt\"\u201C\u201D", 0.75}, {L"mwMW%@\u2014", 1.5}};
    constexpr double kCapital = 1.2;
    for (const auto& [letters, width] : kWidths)
        if (letters.find(symbol.front()) != std::wstring_view::npos)
            return width;
    return symbol.front() >= L'A' && symbol.front() <= L'Z' ? kCapital : 1.0;
}

/// Neighbouring columns and the symbols that they show: letters that touch, or a letter in pieces.
struct Group {
    size_t columns = 0;
    size_t symbols = 0;
};

/// Cuts both lists into the groups whose widths agree best. `widths` are those expected of the symbols, in pixels.
std::vector<Group> Align(std::span<const RECT> columns, std::span<const double> widths)
{
    constexpr size_t kLargestGroup = 12;
    // In squared mean widths, for each column or symbol that is not alone in its group.
    constexpr double kGroupingCost = 0.4;

    struct Step {
        double cost = std::numeric_limits<double>::infinity();
        Group last;
    };
    const double unit = std::reduce(widths.begin(), widths.end()) / static_cast<double>(widths.size());
    std::vector<std::vector<Step>> best(columns.size() + 1, std::vector<Step>(widths.size() + 1));
    best[0][0].cost = 0;
    const auto consider = [&](size_t column, size_t symbol, Group group) {
        const auto shown = widths.subspan(symbol - group.symbols, group.symbols);
        const LONG width = WidthOf(BoundingRect(columns.subspan(column - group.columns, group.columns)));
        const double misfit = (width - std::reduce(shown.begin(), shown.end())) / unit;
        const double cost = best[column - group.columns][symbol - group.symbols].cost + misfit * misfit +
                            kGroupingCost * static_cast<double>(group.columns + group.symbols - 2);
        if (cost < best[column][symbol].cost)
            best[column][symbol] = {cost, group};
    };
    for (size_t column = 1; column <= columns.size(); ++column) {
        for (size_t symbol = 1; symbol <= widths.size(); ++symbol) {
            for (size_t count = 1; count <= std::min(column, kLargestGroup); ++count)
                consider(column, symbol, {count, 1});
            for (size_t count = 2; count <= std::min(symbol, kLargestGroup); ++count)
                consider(column, symbol, {1, count});
        }
    }

    if (std::isinf(best.back().back().cost))
        return {{columns.size(), widths.size()}};
    std::vector<Group> groups;
    for (size_t column = columns.size(), symbol = widths.size(); column > 0;) {
        groups.push_back(best[column][symbol].last);
        column -= groups.back().columns;
        symbol -= groups.back().symbols;
    }
    std::ranges::reverse(groups);
    return groups;
}

/// Appends slices of a rectangle that are to each other as the widths are.
void AppendSlices(const RECT& whole, std::span<const double> widths, std::vector<RECT>& slices)
{
    const double scale = WidthOf(whole) / std::reduce(widths.begin(), widths.end());
    double edge = whole.left;
    for (const double width : widths) {
        const LONG left = std::min(static_cast<LONG>(std::lround(edge)), whole.right - 1);
        edge += width * scale;
        slices.push_back({left, whole.top, std::max(static_cast<LONG>(std::lround(edge)), left + 1), whole.bottom});
    }
}

/// The fitting itself, for symbols that run from left to right.
std::vector<RECT> ShareOut(std::vector<RECT> pieces, const RECT& window, std::span<const std::wstring> symbols)
{
    std::erase_if(pieces, [&](const RECT& piece) { return IsIntruder(piece, window); });
    const std::vector<RECT> columns = pieces.empty() ? std::vector{window} : Columns(std::move(pieces));

    std::vector<double> widths(symbols.size());
    std::ranges::transform(symbols, widths.begin(), UsualWidth);
    const double inkWidth = std::transform_reduce(columns.begin(), columns.end(), 0.0, std::plus(), WidthOf);
    const double scale = inkWidth / std::reduce(widths.begin(), widths.end());
    for (double& width : widths)
        width *= scale;

    std::vector<RECT> boxes;
    size_t column = 0;
    for (const Group& group : Align(columns, widths)) {
        const RECT whole = BoundingRect(std::span(columns).subspan(column, group.columns));
        AppendSlices(whole, std::span(widths).subspan(boxes.size(), group.symbols), boxes);
        column += group.columns;
    }
    return boxes;
}

} // namespace

std::vector<RECT> FitCharacterBoxes(const Raster& ink, std::span<const std::wstring> symbols, bool isVertical)
{
    const auto along = [&](const RECT& rect) { return isVertical ? Transposed(rect) : rect; };
    std::vector<RECT> pieces = ConnectedPieces(ink);
    std::ranges::transform(pieces, pieces.begin(), along);

    std::vector<RECT> boxes = ShareOut(std::move(pieces), along(ink.Bounds()), symbols);
    for (RECT& box : boxes) {
        const RECT tight = InkBounds(ink, along(box));
        box = IsEmpty(tight) ? along(box) : tight;
    }
    return boxes;
}

} // namespace engine
