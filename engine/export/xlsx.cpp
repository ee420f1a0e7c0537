#include "engine/export/encoding.h"
#include "engine/export/formats.h"
#include "engine/export/office_package.h"
#include "engine/export/workbook.h"

namespace engine::writers {
namespace {

constexpr std::string_view kWorkbookPath = "xl/workbook.xml";
constexpr std::string_view kTextsPath = "xl/sharedStrings.xml";
constexpr std::string_view kStylesPath = "xl/styles.xml";

/// Cells have the second format, whose quote prefix keeps "=1+1" a text even when someone edits it.
constexpr std::string_view kStyles =
    R"(<fonts count="1"><font><sz val="10"/><name val="Arial"/></font></fonts>)"
    R"(<fills count="2"><fill><patternFill patternType="none"/></fill>)"
    R"(<fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
    R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
    R"(<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
    R"(<xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0" quotePrefix="1"/></cellXfs>)"
    R"(<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>)";

std::string Root(std::string_view name, std::string_view content)
{
    return Concat("<", name, R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")",
                  kRelationshipsXmlns, ">", content, "</", name, ">");
}

std::string ColumnName(size_t column)
{
    constexpr size_t kLetters = 26;
    return (column < kLetters ? "" : ColumnName(column / kLetters - 1)) + static_cast<char>('A' + column % kLetters);
}

/// Readers take "_x0041_" for the character with that code, unless its underscore is itself written in that way.
std::string Escape(std::wstring_view text)
{
    constexpr std::string_view kCode = "_xHHHH_";
    const std::string plain = EscapeMarkup(text);
    std::string escaped;
    for (std::string_view rest = plain; !rest.empty(); rest.remove_prefix(1)) {
        escaped += rest.front();
        if (rest.starts_with("_x") && rest.find_first_not_of("0123456789ABCDEFabcdef", 2) == kCode.size() - 1 &&
            rest[kCode.size() - 1] == '_')
            escaped += "x005F_";
    }
    return escaped;
}

std::string Texts(const Workbook& workbook)
{
    std::string xml;
    for (const std::wstring& text : workbook.texts)
        Append(xml, R"(<si><t xml:space="preserve">)", Escape(text), "</t></si>");
    return Root("sst", xml);
}

std::string Worksheet(const Sheet& sheet)
{
    std::string xml;
    for (size_t column = 0; column < sheet.columnWidths.size(); ++column)
        Append(xml, R"(<col min=")", column + 1, R"(" max=")", column + 1, R"(" width=")", sheet.columnWidths[column],
               R"(" customWidth="1"/>)");
    if (!xml.empty())
        xml = Concat("<cols>", xml, "</cols>");

    xml += "<sheetData>";
    for (size_t row = 0; row < sheet.rows.size(); ++row) {
        Append(xml, R"(<row r=")", row + 1, R"(">)");
        for (size_t column = 0; column < sheet.rows[row].size(); ++column)
            Append(xml, R"(<c r=")", ColumnName(column), row + 1, R"(" s="1" t="s"><v>)", sheet.rows[row][column],
                   "</v></c>");
        xml += "</row>";
    }
    return Root("worksheet", xml + "</sheetData>");
}

} // namespace

std::string WriteXlsx(std::span<const Page> pages)
{
    const Workbook workbook = MakeWorkbook(pages);
    OfficePackage package(kWorkbookPath);

    std::string sheets;
    size_t number = 0;
    for (const Sheet& sheet : workbook.sheets) {
        const std::string path = Concat("xl/worksheets/sheet", ++number, ".xml");
        package.Add(path, "spreadsheetml.worksheet", Worksheet(sheet));
        Append(sheets, R"(<sheet name=")", sheet.name, R"(" sheetId=")", number, R"(" r:id=")",
               package.Relate(kWorkbookPath, "worksheet", path), R"("/>)");
    }
    package.Add(kWorkbookPath, "spreadsheetml.sheet.main", Root("workbook", Concat("<sheets>", sheets, "</sheets>")));

    package.Add(kTextsPath, "spreadsheetml.sharedStrings", Texts(workbook));
    package.Relate(kWorkbookPath, "sharedStrings", kTextsPath);
    package.Add(kStylesPath, "spreadsheetml.styles", Root("styleSheet", kStyles));
    package.Relate(kWorkbookPath, "styles", kStylesPath);
    return package.Pack();
}

} // namespace engine::writers
