/*
 * Writes pages as an Office Open XML spreadsheet. MakeWorkbook lays out the cells, and WriteXlsx
 * turns the sheets, texts and styles into XML parts that an OfficePackage gathers, links and
 * packs. Cells hold indexes into the shared texts and the cell formats, so Texts and Styles must
 * write these in the workbook's order. A sheet's drawing is made before the sheet, which names it
 * by the id of their relationship.
 */
#include "engine/export/drawing.h"
#include "engine/export/encoding.h"
#include "engine/export/formats.h"
#include "engine/export/office_package.h"
#include "engine/export/workbook.h"

#include <array>
#include <charconv>

namespace engine::writers {
namespace {

constexpr std::string_view kWorkbookPath = "xl/workbook.xml";
constexpr std::string_view kTextsPath = "xl/sharedStrings.xml";
constexpr std::string_view kStylesPath = "xl/styles.xml";
constexpr std::string_view kMediaFolder = "xl/media/";

/// Texts have the second cell format, whose quote prefix keeps "=1+1" a text even when someone edits it; numbers have
/// one of those that follow, one for each number format.
constexpr size_t kFirstNumberFormat = 2;
/// Those below are the format's own.
constexpr size_t kFirstCustomFormat = 164;

// A cell's `s` is a place in cellXfs, where two fixed formats come before those for numbers. With
// two codes, numFmts has the ids 164 and 165, cellXfs has four entries, and a cell whose format is
// 1 has s="3".
std::string Styles(const Workbook& workbook)
{
    std::string codes;
    std::string numberFormats;
    for (size_t index = 0; index < workbook.numberFormats.size(); ++index) {
        Append(codes, R"(<numFmt numFmtId=")", kFirstCustomFormat + index, R"(" formatCode=")",
               workbook.numberFormats[index], R"("/>)");
        Append(numberFormats, R"(<xf numFmtId=")", kFirstCustomFormat + index,
               R"(" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)");
    }
    // The schema fixes the order of these elements and allows no empty numFmts, which is therefore
    // left out when there are no codes. Readers take the first two fills to be none and gray125,
    // whatever is written there.
    return Concat(
        codes.empty() ? "" : Concat(R"(<numFmts count=")", workbook.numberFormats.size(), R"(">)", codes, "</numFmts>"),
        R"(<fonts count="1"><font><sz val="10"/><name val="Arial"/></font></fonts>)",
        R"(<fills count="2"><fill><patternFill patternType="none"/></fill>)",
        R"(<fill><patternFill patternType="gray125"/></fill></fills>)",
        R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)",
        R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)",
        R"(<cellXfs count=")", kFirstNumberFormat + workbook.numberFormats.size(),
        R"("><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)",
        R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0" quotePrefix="1"/>)", numberFormats,
        R"(</cellXfs><cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)");
}

/// The shortest text that reads back as the same number, whatever the locale.
std::string NumberText(double value)
{
    // The longest shortest form of a double has 24 characters, as in "-2.2250738585072014e-308",
    // so the room always suffices. No null is written after it, hence the end pointer.
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return {text.data(), end};
}

// The relationships namespace is declared on every root made here, as the workbook and the
// worksheets use its `r:id`. The content must be finished XML, for it is not escaped here.
std::string Root(std::string_view name, std::string_view content)
{
    return Concat("<", name, R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")",
                  kRelationshipsXmlns, ">", content, "</", name, ">");
}

// Letters count without a zero: AA follows Z, hence the 1 taken off before the next round. Column
// 25 is Z; 26 gives 26 / 26 - 1 = 0 and 26 % 26 = 0, so AA; 701 is ZZ and 702 is AAA.
std::string ColumnName(size_t column)
{
    constexpr size_t kLetters = 26;
    return (column < kLetters ? "" : ColumnName(column / kLetters - 1)) + static_cast<char>('A' + column % kLetters);
}

/// Readers take "_x0041_" for the character with that code, unless its underscore is itself written in that way.
std::string Escape(std::wstring_view text)
{
    // Four hexadecimal digits after "_x" put the first other character at index 6, which must be
    // the closing underscore. When the search finds none or another place, the test ends before it
    // reads that index.
    constexpr std::string_view kCode = "_xHHHH_";
    const std::string plain = EscapeMarkup(text);
    std::string escaped;
    // Moves on by one byte even after a match, as the closing underscore of one code may open the
    // next. "_x0041_" becomes "_x005F_x0041_", which reads back as an underscore and then
    // "x0041_".
    for (std::string_view rest = plain; !rest.empty(); rest.remove_prefix(1)) {
        escaped += rest.front();
        if (rest.starts_with("_x") && rest.find_first_not_of("0123456789ABCDEFabcdef", 2) == kCode.size() - 1 &&
            rest[kCode.size() - 1] == '_')
            escaped += "x005F_";
    }
    return escaped;
}

// A text's place here is the index that cells give. Without `preserve`, readers may drop spaces at
// its ends.
std::string Texts(const Workbook& workbook)
{
    std::string xml;
    for (const std::wstring& text : workbook.texts)
        Append(xml, R"(<si><t xml:space="preserve">)", Escape(text), "</t></si>");
    return Root("sst", xml);
}

std::string Drawing(const Sheet& sheet, OfficePackage& package, std::string_view path)
{
    std::string anchors;
    // Raised before each use, so the first picture has the id 2.
    int id = 1;
    // Anchors count rows and columns from 0, unlike the cell references in Worksheet, so the
    // places go in unchanged. Only the top left corner is tied to a cell; the size is the
    // picture's own, in EMU.
    for (const SheetPicture& placed : sheet.pictures) {
        const RECT& box = placed.picture->box;
        const RECT size = {0, 0, box.right - box.left, box.bottom - box.top};
        Append(anchors, "<xdr:oneCellAnchor><xdr:from><xdr:col>", placed.column,
               "</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>", placed.row,
               R"(</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:ext cx=")", Emu(size.right), R"(" cy=")",
               Emu(size.bottom), R"("/>)",
               PictureElement("xdr", ++id, package.AddPicture(path, kMediaFolder, placed.picture->png), size),
               "<xdr:clientData/></xdr:oneCellAnchor>");
    }
    return Concat(R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing")",
                  kDrawingXmlns, kRelationshipsXmlns, ">", anchors, "</xdr:wsDr>");
}

// The schema wants cols, sheetData and drawing in this order. `drawing` is a finished element, or
// empty for a sheet without pictures.
std::string Worksheet(const Sheet& sheet, std::string_view drawing)
{
    std::string xml;
    for (size_t column = 0; column < sheet.columnWidths.size(); ++column)
        Append(xml, R"(<col min=")", column + 1, R"(" max=")", column + 1, R"(" width=")", sheet.columnWidths[column],
               R"(" customWidth="1"/>)");
    // An empty cols element is not valid.
    if (!xml.empty())
        xml = Concat("<cols>", xml, "</cols>");

    xml += "<sheetData>";
    for (size_t row = 0; row < sheet.rows.size(); ++row) {
        Append(xml, R"(<row r=")", row + 1, R"(">)");
        for (size_t column = 0; column < sheet.rows[row].size(); ++column) {
            const SheetCell& cell = sheet.rows[row][column];
            // With t="s" the value is an index into the shared texts, and s="1" is the format with
            // the quote prefix. The third cell of the second row is "C2".
            if (cell.text)
                Append(xml, R"(<c r=")", ColumnName(column), row + 1, R"(" s="1" t="s"><v>)", *cell.text, "</v></c>");
            else
                Append(xml, R"(<c r=")", ColumnName(column), row + 1, R"(" s=")", kFirstNumberFormat + cell.format,
                       R"("><v>)", NumberText(cell.number), "</v></c>");
        }
        xml += "</row>";
    }
    return Root("worksheet", Concat(xml, "</sheetData>", drawing));
}

} // namespace

std::string WriteXlsx(std::span<const Page> pages)
{
    const Workbook workbook = MakeWorkbook(pages);
    OfficePackage package(kWorkbookPath);

    std::string sheets;
    // Counts from 1 and serves for the part names and the sheetId alike. A drawing takes its
    // sheet's number, so pictures on the first and third sheets alone give drawing1 and drawing3.
    size_t number = 0;
    for (const Sheet& sheet : workbook.sheets) {
        const std::string path = Concat("xl/worksheets/sheet", ++number, ".xml");
        std::string drawing;
        if (!sheet.pictures.empty()) {
            const std::string drawingPath = Concat("xl/drawings/drawing", number, ".xml");
            package.Add(drawingPath, "drawing", Drawing(sheet, package, drawingPath));
            drawing = Concat(R"(<drawing r:id=")", package.Relate(path, "drawing", drawingPath), R"("/>)");
        }
        package.Add(path, "spreadsheetml.worksheet", Worksheet(sheet, drawing));
        Append(sheets, R"(<sheet name=")", sheet.name, R"(" sheetId=")", number, R"(" r:id=")",
               package.Relate(kWorkbookPath, "worksheet", path), R"("/>)");
    }
    package.Add(kWorkbookPath, "spreadsheetml.sheet.main", Root("workbook", Concat("<sheets>", sheets, "</sheets>")));

    package.Add(kTextsPath, "spreadsheetml.sharedStrings", Texts(workbook));
    package.Relate(kWorkbookPath, "sharedStrings", kTextsPath);
    package.Add(kStylesPath, "spreadsheetml.styles", Root("styleSheet", Styles(workbook)));
    package.Relate(kWorkbookPath, "styles", kStylesPath);
    return package.Pack();
}

} // namespace engine::writers
