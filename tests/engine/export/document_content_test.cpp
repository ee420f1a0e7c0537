/*
 * Exports a made-up page to the document formats and checks what other readers find in the files:
 * tables, emphasis, cell values and the picture. ArticlePage builds the layout from lines of text,
 * two grids and a picture, and the fixture writes it to a temporary folder. The file then comes
 * back as lines of structure, as printed text with its places, or as a rendered image. The grids
 * and kPicture serve both to build the page and to work out expected results, so a change to them
 * moves both sides, except where a test spells out its words, cells or rows.
 */
#include "engine/export/export.h"
#include "tests/engine/export/formats.h"

#include "platform/utf8.h"
#include "tests/support/allocation_failure.h"
#include "tests/support/files.h"
#include "tests/support/independent_reader.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// The pages have a pixel for each point.
constexpr int kDpi = 72;
constexpr int kFontSize = 10;

/// Sets a line of text in characters half an em wide; words between '*' are bold, between '_' italic.
ParagraphRecord Typeset(std::wstring_view text, LONG left, LONG top, LONG size = kFontSize)
{
    ParagraphRecord paragraph;
    LONG x = left;
    bool isBold = false;
    bool isItalic = false;
    for (const wchar_t c : text) {
        // The marks switch the style and leave no trace in the text, the characters or x.
        // "*_south_*" therefore gives one word of five letters, bold and italic, as wide as if the
        // marks were not there.
        if (c == L'*' || c == L'_') {
            (c == L'*' ? isBold : isItalic) ^= true;
            continue;
        }
        // At size 20 a letter is 10 pixels wide, so "Report" set from 50 ends at 110.
        const RECT rect = {x, top, x + size / 2, top + size};
        // A word begins at a letter that opens the paragraph or follows a space. A style mark
        // inside a word does not end it, because the check looks at the text kept so far. The
        // number stored is the word's first position in the text, so it must be taken before the
        // letter is added.
        if (c != L' ' && (paragraph.text.empty() || paragraph.text.back() == L' '))
            paragraph.words.push_back({L"", static_cast<LONG>(paragraph.text.size()), rect});
        if (c != L' ') {
            paragraph.words.back().text += c;
            paragraph.words.back().rect.right = rect.right;
        }
        paragraph.text += c;
        // One character goes in for each one added to the text, spaces included, so a word's start
        // position also finds its first character here.
        paragraph.characters.push_back(
            {.rect = rect, .fontSize = size * kTwipsPerPoint, .isBold = isBold, .isItalic = isItalic});
        x = rect.right;
    }
    return paragraph;
}

// Takes over the paragraphs and leaves the block's type and rectangle at their defaults.
BlockRecord TextBlock(std::vector<ParagraphRecord> paragraphs)
{
    return {.text = {.paragraphs = std::move(paragraphs)}};
}

// The geometry of a table in pixels and its texts, row by row. The first row sets the number of
// columns, so there must be one, and no later row may be shorter.
struct Grid {
    LONG left;
    LONG top;
    LONG columnWidth;
    LONG rowHeight;
    std::vector<std::vector<std::wstring>> texts;
};

/// A table whose cells hold the texts; with rules, each edge of the grid is ruled.
BlockRecord TableOf(const Grid& grid, bool isRuled)
{
    const auto rows = static_cast<LONG>(grid.texts.size());
    const auto columns = static_cast<LONG>(grid.texts.front().size());
    const LONG right = grid.left + columns * grid.columnWidth;
    const LONG bottom = grid.top + rows * grid.rowHeight;
    // For kRuledGrid, 4 columns of 110 and 5 rows of 20 make a table from (50, 250) to (490, 350).
    BlockRecord table = {.type = BlockType::Table, .rect = {grid.left, grid.top, right, bottom}};
    for (LONG row = 0; row < rows; ++row)
        for (LONG column = 0; column < columns; ++column) {
            const LONG x = grid.left + column * grid.columnWidth;
            const LONG y = grid.top + row * grid.rowHeight;
            BlockRecord cell = {.rect = {x, y, x + grid.columnWidth, y + grid.rowHeight}, .row = row, .column = column};
            // An empty text still gives a cell, but one without a paragraph. Other texts begin 4
            // pixels in from the cell's corner, which the bounds in the ExactTable test allow for.
            if (const std::wstring& text = grid.texts[row][column]; !text.empty())
                cell.text.paragraphs.push_back(Typeset(text, x + 4, y + 4));
            table.cells.push_back(cell);
        }
    if (isRuled) {
        // Closing the grid takes one line more than there are rows, and one more than there are
        // columns: 6 level and 5 upright ones for kRuledGrid. A separator here is a rectangle
        // without thickness.
        for (LONG row = 0; row <= rows; ++row)
            table.separators.push_back(
                {{grid.left, grid.top + row * grid.rowHeight, right, grid.top + row * grid.rowHeight}});
        for (LONG column = 0; column <= columns; ++column)
            table.separators.push_back(
                {{grid.left + column * grid.columnWidth, grid.top, grid.left + column * grid.columnWidth, bottom}});
    }
    return table;
}

// Besides plain words and numbers, the texts hold near-numbers such as "007" and "12,34" and one
// empty cell. The TableSheet test lists by position what these must become, so a change of text or
// order here needs one there.
const Grid kRuledGrid = {50,
                         250,
                         110,
                         20,
                         {{L"Region", L"Units", L"Price", L"Total"},
                          {L"North", L"120", L"4.50", L"540.00"},
                          {L"South", L"1,250", L"-0.75", L""},
                          {L"East", L"007", L"1.2.3", L"12,34"},
                          {L"West side", L"0.5", L"3", L"Total 9"}}};
// The table ends at 420 + 3 * 16 = 468, above the picture, which begins at 520.
const Grid kPlainGrid = {
    50, 420, 90, 16, {{L"Name", L"Age", L"Town"}, {L"Ann", L"41", L"Leeds"}, {L"Bo", L"7", L"York"}}};

// The picture is 200 by 150 pixels, and as many points at kDpi. PixelsOf scales its colours to
// this rectangle.
constexpr RECT kPicture = {300, 520, 500, 670};

/// A picture of colours that change across it, so that a picture moved, cut or turned shows.
ColourPixels PixelsOf(const RECT& rect)
{
    // Red grows from left to right and green from top to bottom, both from 0 to 253 inside
    // kPicture. The rectangle must lie within kPicture, or the values leave the range of a byte.
    // Pixels are stored row by row, three bytes to each.
    ColourPixels pixels{rect.right - rect.left, rect.bottom - rect.top};
    for (LONG y = rect.top; y < rect.bottom; ++y)
        for (LONG x = rect.left; x < rect.right; ++x) {
            // Blue changes between 40 and 220 in squares of 25 pixels, counted from the page's
            // corner: (300, 520) gives 12 + 20, which is even, so 40, while (325, 520) gives 13 +
            // 20, so 220.
            const bool isStripe = (x / 25 + y / 25) % 2 == 0;
            pixels.rgb.push_back(static_cast<uint8_t>(255 * (x - kPicture.left) / (kPicture.right - kPicture.left)));
            pixels.rgb.push_back(static_cast<uint8_t>(255 * (y - kPicture.top) / (kPicture.bottom - kPicture.top)));
            pixels.rgb.push_back(isStripe ? 40 : 220);
        }
    return pixels;
}

/// A heading, a paragraph with emphasis, a ruled table, a table without rules and a picture.
ExportPage ArticlePage()
{
    auto layout = std::make_shared<LayoutRecord>();
    // The blocks run from top to bottom. The two texts ahead of the tables take rows 0 and 1 of a
    // sheet, and the row numbers in the TableSheet test build on that.
    layout->blocks = {TextBlock({Typeset(L"*Report*", 50, 50, 20)}),
                      TextBlock({Typeset(L"Sales rose _sharply_ in the *north* and fell in the *_south_*", 50, 120)}),
                      TableOf(kRuledGrid, true),
                      TableOf(kPlainGrid, false),
                      {.type = BlockType::Picture, .rect = kPicture},
                      TextBlock({Typeset(L"The end", 50, 700)})};
    // The pixels are made on request: one picture for each rectangle asked for, in the same order.
    const auto pictures = [](std::span<const RECT> rects) {
        std::vector<ColourPixels> pixels;
        for (const RECT& rect : rects)
            pixels.push_back(PixelsOf(rect));
        return pixels;
    };
    return {600, 800, kDpi, layout, pictures};
}

// GoogleTest makes a new object, with its own folder, for each test and format, so files of the
// same name do not meet.
class DocumentContent : public TestWithParam<Format> {
protected:
    fs::path Write(const ExportPage& page, const Format& format)
    {
        const fs::path path = m_folder / ("article." + format.extension);
        ExportPages(std::vector{page}, path, format.format, format.mode);
        return path;
    }

    // Gives the article's file as lines that open with a keyword such as "table", "cell", "run" or
    // "printed", by which the tests pick theirs.
    std::vector<std::string> Structure(const Format& format)
    {
        return test::ReadDocumentStructure(Write(ArticlePage(), format));
    }

    test::TempFolder m_folder;
};

// GoogleTest ties a list of formats to a class, so each group of tests with its own list needs a
// class, though it adds nothing to the fixture.
class TextDocument : public DocumentContent {};
class ExactTable : public DocumentContent {};
class TableSheet : public DocumentContent {};
class EveryPictureFormat : public DocumentContent {};

INSTANTIATE_TEST_SUITE_P(, TextDocument, Values(kHtml, kRtf, kExactRtf, kDocx, kExactDocx, kPptx),
                         PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, ExactTable, Values(kExactRtf, kExactDocx, kPptx), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, TableSheet, Values(kXlsx, kXls), PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(, EveryPictureFormat, Values(kHtml, kRtf, kExactRtf, kDocx, kExactDocx, kPptx, kXlsx),
                         PrintToStringParamName());

// Splits off the first count words and keeps the rest as one last field, so that a text with
// spaces stays whole: "cell 4 3 1111 Total 9" with 4 gives "cell", "4", "3", "1111" and "Total 9".
// The result has count + 1 fields; those that the line lacks are empty.
std::vector<std::string> Fields(const std::string& line, size_t count)
{
    std::istringstream in(line);
    std::vector<std::string> fields(count);
    for (std::string& field : fields)
        in >> field;
    std::string rest;
    std::getline(in >> std::ws, rest);
    fields.push_back(rest);
    return fields;
}

/// The cells that follow each "table" line, as their rules and text, by row and column.
std::vector<std::vector<std::vector<std::string>>> Tables(const std::vector<std::string>& lines)
{
    std::vector<std::vector<std::vector<std::string>>> tables;
    for (const std::string& line : lines) {
        if (line.starts_with("table ")) {
            const auto fields = Fields(line, 3);
            // The line itself gives the numbers of rows and columns, and the cells start as empty
            // strings. A cell reported without text becomes "1111 " with a space at its end, so it
            // differs from a cell that was not reported at all.
            tables.emplace_back(std::stoul(fields[1]), std::vector<std::string>(std::stoul(fields[2])));
        } else if (line.starts_with("cell ") && !tables.empty()) {
            const auto fields = Fields(line, 4);
            std::vector<std::vector<std::string>>& table = tables.back();
            const size_t row = std::stoul(fields[1]);
            const size_t column = std::stoul(fields[2]);
            // A position outside the announced size is passed over, which keeps the write within
            // the table.
            if (row < table.size() && column < table[row].size())
                table[row][column] = fields[3] + " " + fields[4];
        }
    }
    return tables;
}

// Builds the same form that Tables returns, so that whole tables can be compared; the cell "4.50"
// becomes "1111 4.50" and an empty one "1111 ".
std::vector<std::vector<std::string>> Expected(const Grid& grid, std::string_view rules)
{
    std::vector<std::vector<std::string>> rows;
    for (const auto& texts : grid.texts) {
        rows.emplace_back();
        for (const std::wstring& text : texts)
            rows.back().push_back(std::string(rules) + " " + platform::ToUtf8(text));
    }
    return rows;
}

TEST_P(TextDocument, HoldsEachTableAsATableWithItsRules)
{
    const std::vector<std::string> lines = Structure(GetParam());

    // LibreOffice gives a presentation's tables borders of a kind that it does not report as a cell's.
    const bool knowsRules = GetParam().format != FEF_PPTX;
    const auto tables = Tables(lines);
    ASSERT_THAT(tables, SizeIs(2));
    EXPECT_EQ(tables[0], Expected(kRuledGrid, knowsRules ? "1111" : "????"));
    EXPECT_EQ(tables[1], Expected(kPlainGrid, knowsRules ? "0000" : "????"));
    // The article has no '|' in its texts, so one found here would have been added on the way, as
    // when a rule is taken for a letter.
    for (const std::string& line : lines)
        EXPECT_THAT(line, Not(HasSubstr("|")));
}

TEST_P(ExactTable, PutsTheTextOfEachCellInItsPlace)
{
    const auto pages = test::PrintDocument(Write(ArticlePage(), GetParam()));
    ASSERT_THAT(pages, SizeIs(1));

    // A font's box begins about a fifth of an em above its tallest letters.
    const auto inCell = [](const Grid& grid, size_t row, size_t column) {
        // Cell (1, 3) of kRuledGrid starts at (380, 270) and its text was set at (384, 274), so
        // "540.00" may print from 379 to 388 across and from 269 to 278 down.
        const auto left = static_cast<int>(grid.left + column * grid.columnWidth);
        const auto top = static_cast<int>(grid.top + row * grid.rowHeight);
        return AllOf(Field("text", &test::PrintedLine::text, platform::ToUtf8(grid.texts[row][column])),
                     Field("left", &test::PrintedLine::left, AllOf(Ge(left - 1), Le(left + 8))),
                     Field("top", &test::PrintedLine::top, AllOf(Ge(top - 1), Le(top + 8))));
    };
    // Other lines may stand on the page. The cells picked include the last row and column of both
    // grids, where an error in height or width has added up the most.
    EXPECT_THAT(pages[0].lines,
                IsSupersetOf({inCell(kRuledGrid, 0, 0), inCell(kRuledGrid, 1, 3), inCell(kRuledGrid, 4, 3),
                              inCell(kPlainGrid, 0, 0), inCell(kPlainGrid, 2, 2)}));
}

TEST_P(TextDocument, KeepsBoldAndItalicWords)
{
    // Maps each word to its bold and italic flags, so "10" is bold and "01" italic. A run may hold
    // several words, and a word that occurs twice keeps the flags of its last run; the words
    // checked below occur once.
    std::map<std::string, std::string> emphasis;
    for (const std::string& line : Structure(GetParam()))
        if (line.starts_with("run ")) {
            const auto fields = Fields(line, 3);
            std::istringstream words(fields[3]);
            for (std::string word; words >> word;)
                emphasis[word] = fields[1] + fields[2];
        }

    using Words = std::map<std::string, std::string>;
    EXPECT_THAT(emphasis, IsSupersetOf(Words{{"Report", "10"},
                                             {"Sales", "00"},
                                             {"sharply", "01"},
                                             {"north", "10"},
                                             {"fell", "00"},
                                             {"south", "11"},
                                             {"Region", "00"}}));
}

TEST_P(TableSheet, GivesEachTableCellACellAndNumbersAsNumbers)
{
    // In a sheet the fourth field is the kind of value, not the rules. The key is the row and
    // column, counted from 0.
    std::map<std::string, std::string> cells;
    for (const std::string& line : Structure(GetParam()))
        if (line.starts_with("cell ")) {
            const auto fields = Fields(line, 4);
            cells[fields[1] + "," + fields[2]] = fields[3] + " " + fields[4];
        }

    // Two rows of text stand above the table.
    using Cells = std::map<std::string, std::string>;
    // The ruled table fills rows 2 to 6 and the plain one follows at once in rows 7 to 9. "1,250"
    // must become a number, but "007" must stay text, since a number would lose its zeros.
    EXPECT_THAT(cells, IsSupersetOf(Cells{
                           {"2,0", "text Region"},
                           {"2,3", "text Total"},
                           {"3,0", "text North"},
                           {"3,1", "number 120"},
                           {"3,2", "number 4.5"},
                           {"3,3", "number 540"},
                           {"4,1", "number 1250"},
                           {"4,2", "number -0.75"},
                           {"5,1", "text 007"},
                           {"5,2", "text 1.2.3"},
                           {"5,3", "text 12,34"},
                           {"6,0", "text West side"},
                           {"6,1", "number 0.5"},
                           {"6,2", "number 3"},
                           {"6,3", "text Total 9"},
                           {"7,0", "text Name"},
                           {"8,1", "number 41"},
                           {"9,2", "text York"},
                       }));
    // This is the empty text at the end of the "South" row, which must leave no cell behind.
    EXPECT_FALSE(cells.contains("4,3"));
}

auto Near(double expected, double tolerance)
{
    return AllOf(Ge(expected - tolerance), Le(expected + tolerance));
}

TEST_P(EveryPictureFormat, HoldsThePictureAtItsSizeAndInAnExactCopyAtItsPlace)
{
    std::vector<std::vector<double>> printed;
    for (const std::string& line : Structure(GetParam()))
        if (line.starts_with("printed ")) {
            std::istringstream fields(line.substr(line.find(' ')));
            // The numbers are the width, height, left and top of the picture, in points.
            printed.emplace_back(4);
            for (double& field : printed.back())
                fields >> field;
        }

    ASSERT_THAT(printed, SizeIs(1));
    const double width = kPicture.right - kPicture.left;
    const double height = kPicture.bottom - kPicture.top;
    // Two per cent allows 196 to 204 points across and 147 to 153 down. Pixels and points compare
    // directly because kDpi is 72.
    EXPECT_THAT(printed[0][0], Near(width, width * 0.02));
    EXPECT_THAT(printed[0][1], Near(height, height * 0.02));
    if (GetParam().IsExact()) {
        // An inch has 72 points and 25.4 millimetres, so this is about 5.7 points. Formats that
        // let the content flow may put the picture elsewhere, so their place is not checked.
        constexpr double kTwoMillimetres = 72 * 2 / 25.4;
        EXPECT_THAT(printed[0][2], Near(kPicture.left, kTwoMillimetres));
        EXPECT_THAT(printed[0][3], Near(kPicture.top, kTwoMillimetres));
    }
}

TEST_P(EveryPictureFormat, LeavesNoFileWhenMemoryRunsOut)
{
    // It must be static: the lambda below captures nothing, yet binds a reference to it. It lies
    // inside kPicture, as PixelsOf requires.
    static constexpr RECT kSmallPicture = {300, 520, 304, 523};
    auto layout = std::make_shared<LayoutRecord>();
    layout->blocks = {TableOf({50, 250, 40, 20, {{L"*1*", L"b"}, {L"", L"2.5"}}}, true),
                      {.type = BlockType::Picture, .rect = kSmallPicture}};
    const ExportPage page = {600, 800, kDpi, layout, [](std::span<const RECT> rects) {
                                 return std::vector<ColourPixels>(rects.size(), PixelsOf(kSmallPicture));
                             }};
    test::TempFolder folder;
    const fs::path path = folder / "out";
    const auto trial = [&](test::AllocationFailure& failure) {
        try {
            // The page is built beforehand, so the failure strikes during the export. Either the
            // export succeeds, and removing the file shows that it existed, or std::bad_alloc
            // comes through; any other exception ends the test.
            failure.During([&] { ExportPages(std::vector{page}, path, GetParam().format, GetParam().mode); });
            EXPECT_TRUE(fs::remove(path));
        } catch (const std::bad_alloc&) {
        }
        // This holds on both paths, as the file of a successful export has just been removed. It
        // also means that the next trial starts with an empty folder.
        EXPECT_TRUE(fs::is_empty(folder.Path()));
    };
    EXPECT_GT(test::ForEachAllocationFailure(trial), 0U);
}

TEST(DocxPicture, LibreOfficeShowsItsPixels)
{
    test::TempFolder folder;
    const fs::path path = folder / "picture.docx";
    ExportPages(std::vector{ArticlePage()}, path, FEF_DOCX, PSM_RTFExactCopy);
    const ColourPixels source = PixelsOf(kPicture);

    // Rendering at kDpi gives one pixel for each pixel of the page, so the corner of kPicture
    // finds the picture in the image without scaling.
    const int worst = test::WorstSquareDifference(test::RenderFirstPage(path, kDpi), kPicture.left, kPicture.top,
                                                  {source.width, source.height, source.rgb}, 25);
    EXPECT_LE(worst, 12);
}

} // namespace
} // namespace engine
