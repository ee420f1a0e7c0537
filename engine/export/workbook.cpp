/*
 * Turns each page into a sheet, with texts and number formats in lists that the sheets share and
 * cells refer to by index. PlacedBlocks cuts a page into lines, tables and pictures sorted by
 * height. MakeWorkbook walks through them, joins lines of about the same height into a row, and
 * passes the contents to a SheetBuilder, which fills the last sheet. A row must be started before
 * cells go in, and pictures are placed last, once the rows beside them are complete. Only table
 * cells are tried as numbers.
 */
#include "engine/export/workbook.h"

#include "engine/export/encoding.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace engine::writers {
namespace {

/// In UTF-16 units.
constexpr size_t kLongestCell = 32767;
/// The limit of XLS.
constexpr size_t kMostColumns = 256;
constexpr size_t kNarrowestColumn = 8;
constexpr size_t kWidestColumn = 100;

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
        // A character that does not fit opens the next piece whole. After 32766 units a pair would
        // make 32768, so that piece ends one unit short of the limit.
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

/// More digits than a double holds would change the number.
constexpr size_t kMostDigits = 15;

struct Number {
    double value = 0;
    size_t decimals = 0;
    bool isGrouped = false;
};

/// A number as tables print it: "-1,234.50" and "0.5" are numbers; "1.2.3", "1,23" and "007" are not.
std::optional<Number> ParseNumber(std::wstring_view text)
{
    std::string plain;
    if (!text.empty() && (text.front() == L'-' || text.front() == L'\x2212')) {
        plain += '-';
        text.remove_prefix(1);
    }
    // Without a point, `point` is the length of the text, and the second min keeps substr within
    // bounds, so the fraction is empty. "5." and ".5" are both turned down below.
    const size_t point = std::min(text.find(L'.'), text.size());
    const std::wstring_view whole = text.substr(0, point);
    const std::wstring_view fraction = text.substr(std::min(point + 1, text.size()));
    const auto isDigit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    if (whole.empty() || (point < text.size() && fraction.empty()) || !std::ranges::all_of(fraction, isDigit))
        return std::nullopt;

    Number number{.decimals = fraction.size(), .isGrouped = whole.find(L',') != std::wstring_view::npos};
    for (size_t index = 0; index < whole.size(); ++index) {
        // Counted from the right, a comma belongs at every fourth place, as in "1,234". "1,23"
        // fails at its first character, which stands where a comma should.
        const size_t fromEnd = whole.size() - index;
        const bool isSeparatorPlace = number.isGrouped && fromEnd % 4 == 0;
        if (isSeparatorPlace ? whole[index] != L',' : !isDigit(whole[index]))
            return std::nullopt;
        if (!isSeparatorPlace)
            plain += static_cast<char>(whole[index]);
    }
    const size_t digits = plain.size() - (plain.starts_with('-') ? 1 : 0) + fraction.size();
    const bool hasLeadingZero = whole.size() > 1 && whole.front() == L'0';
    // ",123" passes the loop, so a comma in front is caught here. Leading zeros rule a number out
    // because a code such as "007" would lose them.
    if ((number.isGrouped && whole.front() == L',') || hasLeadingZero || digits > kMostDigits)
        return std::nullopt;
    if (!fraction.empty())
        plain += '.';
    for (const wchar_t digit : fraction)
        plain += static_cast<char>(digit);
    // from_chars reads a point in any locale but knows no commas, which is why `plain` was built
    // without them.
    std::from_chars(plain.data(), plain.data() + plain.size(), number.value);
    return number;
}

// Keeps the number looking as printed: "1,234.50" gives "#,##0.00", so its last zero still shows.
std::string FormatCode(const Number& number)
{
    return Concat(number.isGrouped ? "#,##0" : "0", number.decimals > 0 ? "." : "", std::string(number.decimals, '0'));
}

class SheetBuilder {
public:
    explicit SheetBuilder(Workbook& workbook) : m_workbook(workbook) {}

    void StartRow(LONG y)
    {
        Sheet().rows.emplace_back();
        m_rowTops.push_back(y);
    }

    void AddText(std::wstring_view text)
    {
        for (std::wstring& piece : CellTexts(text)) {
            const size_t width = piece.size() + 1;
            // The index is the size of the list before the push, so the cell must be added before
            // its text.
            Add({.text = m_workbook.texts.size()}, width);
            m_workbook.texts.push_back(std::move(piece));
        }
    }

    void AddNumberOrText(std::wstring_view text)
    {
        const std::optional<Number> number = ParseNumber(text);
        if (!number)
            return AddText(text);
        const std::string code = FormatCode(*number);
        auto format = std::ranges::find(m_workbook.numberFormats, code);
        // Inserting can move the list in memory, so the iterator is taken anew before the index is
        // worked out from it.
        if (format == m_workbook.numberFormats.end())
            format = m_workbook.numberFormats.insert(format, code);
        Add({.number = number->value, .format = static_cast<size_t>(format - m_workbook.numberFormats.begin())},
            text.size() + 1);
    }

    void AddPicture(const Picture& picture) { m_pictures.push_back(&picture); }

    /// Pictures go beside whatever the rows at their height hold.
    void PlacePictures()
    {
        for (const Picture* picture : m_pictures) {
            // With rows at 100, 200 and 300, a picture from 150 to 250 spans row 1 alone and goes
            // into the column after its last cell. A picture below every row gets the row number
            // after the last one, and column 0.
            const auto first = std::ranges::lower_bound(m_rowTops, picture->box.top);
            const auto end = std::ranges::lower_bound(m_rowTops, picture->box.bottom);
            const auto row = static_cast<size_t>(first - m_rowTops.begin());
            size_t column = 0;
            for (size_t index = row; index < static_cast<size_t>(end - m_rowTops.begin()); ++index)
                column = std::max(column, Sheet().rows[index].size());
            Sheet().pictures.push_back({picture, row, column});
        }
    }

private:
    // `struct` is needed because this method hides the type of the same name.
    struct Sheet& Sheet() { return m_workbook.sheets.back(); }

    void Add(SheetCell cell, size_t width)
    {
        struct Sheet& sheet = Sheet();
        // A full row continues in a new one at the same height, which keeps m_rowTops in step with
        // the rows.
        if (sheet.rows.back().size() == kMostColumns) {
            sheet.rows.emplace_back();
            m_rowTops.push_back(m_rowTops.back());
        }
        const size_t column = sheet.rows.back().size();
        if (column == sheet.columnWidths.size())
            sheet.columnWidths.push_back(kNarrowestColumn);
        // The lower bound is the present width, so a column never shrinks: at 8, a width of 5
        // leaves 8, 40 gives 40, and 300 gives 100.
        sheet.columnWidths[column] = std::clamp(width, sheet.columnWidths[column], kWidestColumn);
        sheet.rows.back().push_back(cell);
    }

    Workbook& m_workbook;
    /// Where the middle of each row stood on the page.
    std::vector<LONG> m_rowTops;
    std::vector<const Picture*> m_pictures;
};

/// What takes one or more rows of a sheet, at its height on the page.
struct Placed {
    LONG y = 0;
    /// Lines closer than this share a row.
    int tolerance = 0;
    // One of these three is set and the others stay null, which is how MakeWorkbook tells what it
    // has.
    const Line* line = nullptr;
    const Table* table = nullptr;
    const Picture* picture = nullptr;
};

/// The columns of a table without rules are often recognised as separate paragraphs, so rows are found by height
/// alone.
std::vector<Placed> PlacedBlocks(const Page& page)
{
    std::vector<Placed> placed;
    for (const Block& block : page.blocks)
        Visit(
            block,
            [&](const Paragraph& paragraph) {
                for (const Line& line : paragraph.lines)
                    placed.push_back({.y = (line.box.top + line.box.bottom) / 2,
                                      .tolerance = paragraph.fontSize / 2,
                                      .line = &line});
            },
            [&](const Table& table) { placed.push_back({.y = table.Box().top, .table = &table}); },
            [&](const Picture& picture) { placed.push_back({.y = picture.box.top, .picture = &picture}); });
    std::ranges::stable_sort(placed, {}, &Placed::y);
    return placed;
}

void AddTable(SheetBuilder& sheet, const Table& table)
{
    for (size_t row = 0; row < table.RowCount(); ++row) {
        // rowEdges must have one entry more than there are rows: edges of 100, 200 and 300 give
        // middles of 150 and 250.
        sheet.StartRow((table.rowEdges[row] + table.rowEdges[row + 1]) / 2);
        for (size_t column = 0; column < table.ColumnCount(); ++column)
            sheet.AddNumberOrText(table.At(row, column).Text());
    }
}

} // namespace

Workbook MakeWorkbook(std::span<const Page> pages)
{
    Workbook workbook;
    for (const Page& page : pages) {
        workbook.sheets.push_back({Concat("Page ", workbook.sheets.size() + 1)});
        SheetBuilder sheet(workbook);
        std::vector<const Phrase*> row;
        const Placed* first = nullptr;
        const auto endRow = [&] {
            // Lines join a row in order of height, so their phrases still need sorting from left
            // to right.
            std::ranges::stable_sort(row, {}, [](const Phrase* phrase) { return phrase->box.left; });
            for (const Phrase* phrase : row)
                sheet.AddText(phrase->Text());
            row.clear();
            first = nullptr;
        };
        for (const Placed& placed : PlacedBlocks(page)) {
            if (placed.line) {
                // A line is measured against the first of its row, not the one before it, so small
                // steps cannot add up. With a tolerance of 100, lines at 1000 and 1080 share a
                // row, and one at 1160 starts the next. The smaller tolerance of the two decides.
                if (!first || placed.y - first->y > std::min(first->tolerance, placed.tolerance)) {
                    // The phrases gathered so far belong to the row already open, so they must go
                    // in before StartRow adds another. With nothing gathered, endRow adds no
                    // cells.
                    endRow();
                    sheet.StartRow(placed.y);
                    first = &placed;
                }
                for (const Phrase& phrase : placed.line->phrases)
                    row.push_back(&phrase);
            } else {
                endRow();
                if (placed.table)
                    AddTable(sheet, *placed.table);
                else
                    sheet.AddPicture(*placed.picture);
            }
        }
        endRow();
        sheet.PlacePictures();
    }
    return workbook;
}

} // namespace engine::writers
