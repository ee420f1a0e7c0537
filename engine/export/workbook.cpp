#include "engine/export/workbook.h"

#include "engine/export/encoding.h"

#include <algorithm>
#include <string_view>

namespace engine::writers {
namespace {

/// In UTF-16 units.
constexpr size_t kLongestCell = 32767;
/// The limit of XLS.
constexpr size_t kMostColumns = 256;
constexpr size_t kNarrowestColumn = 8;
constexpr size_t kWidestColumn = 100;

using Row = std::vector<const Phrase*>;

/// The columns of a table are often recognised as separate paragraphs, so rows are found by height alone.
std::vector<Row> FindRows(const Page& page)
{
    struct PlacedLine {
        const Line* line;
        LONG y;
        int tolerance;
    };
    std::vector<PlacedLine> lines;
    for (const Paragraph& paragraph : page.paragraphs)
        for (const Line& line : paragraph.lines)
            lines.push_back({&line, (line.box.top + line.box.bottom) / 2, paragraph.fontSize / 2});
    std::ranges::stable_sort(lines, {}, &PlacedLine::y);

    std::vector<Row> rows;
    const PlacedLine* first = nullptr;
    for (const PlacedLine& placed : lines) {
        if (!first || placed.y - first->y > std::min(first->tolerance, placed.tolerance)) {
            rows.emplace_back();
            first = &placed;
        }
        for (const Phrase& phrase : placed.line->phrases)
            rows.back().push_back(&phrase);
    }
    for (Row& row : rows)
        std::ranges::stable_sort(row, {}, [](const Phrase* phrase) { return phrase->box.left; });
    return rows;
}

void AddCell(Workbook& workbook, std::wstring text)
{
    Sheet& sheet = workbook.sheets.back();
    if (sheet.rows.back().size() == kMostColumns)
        sheet.rows.emplace_back();

    const size_t column = sheet.rows.back().size();
    if (column == sheet.columnWidths.size())
        sheet.columnWidths.push_back(kNarrowestColumn);
    sheet.columnWidths[column] = std::clamp(text.size() + 1, sheet.columnWidths[column], kWidestColumn);

    sheet.rows.back().push_back(workbook.texts.size());
    workbook.texts.push_back(std::move(text));
}

/// Pieces of at most a cell's length each. A character outside the first plane takes two UTF-16 units: two wide
/// characters where those are UTF-16, which are never parted, and one elsewhere.
std::vector<std::wstring> CellTexts(std::wstring_view text)
{
    std::vector<std::wstring> pieces;
    size_t start = 0;
    size_t units = 0;
    for (size_t index = 0; index < text.size();) {
        const char32_t code = text[index];
        const bool pair = code >= 0xD800 && code < 0xDC00 && index + 1 < text.size();
        const size_t length = pair ? 2 : 1;
        const size_t characterUnits = pair || code > 0xFFFF ? 2 : 1;
        if (units + characterUnits > kLongestCell) {
            pieces.emplace_back(text.substr(start, index - start));
            start = index;
            units = 0;
        }
        units += characterUnits;
        index += length;
    }
    if (start < text.size())
        pieces.emplace_back(text.substr(start));
    return pieces;
}

} // namespace

Workbook MakeWorkbook(std::span<const Page> pages)
{
    Workbook workbook;
    for (const Page& page : pages) {
        workbook.sheets.push_back({Concat("Page ", workbook.sheets.size() + 1)});
        for (const Row& row : FindRows(page)) {
            workbook.sheets.back().rows.emplace_back();
            for (const Phrase* phrase : row)
                for (std::wstring& piece : CellTexts(phrase->text))
                    AddCell(workbook, std::move(piece));
        }
    }
    return workbook;
}

} // namespace engine::writers
