/*
 * Writes pages as WordprocessingML and packs them, with their pictures, into the bytes of one DOCX
 * file. WriteDocx makes one package and one Drawings for the whole document, then a PageBody for
 * each page, which visits the blocks in reading order and gathers their XML. An exact copy pins
 * text, tables and pictures to their places on the page, while any other mode lets them flow
 * between the margins. Each page becomes a section of its own. Pictures enter the package while
 * the XML is being built, so packing comes last.
 */
#include "engine/export/drawing.h"
#include "engine/export/encoding.h"
#include "engine/export/formats.h"
#include "engine/export/office_package.h"

namespace engine::writers {
namespace {

// The body is stored under this path, and the pictures' relationships are made for it too, so both
// uses must keep the same value.
constexpr std::string_view kDocumentPath = "word/document.xml";
constexpr std::string_view kMediaFolder = "word/media/";
// The exact line height of 20 twips makes this paragraph one point high, so it separates blocks
// without visibly moving them.
constexpr std::string_view kSpacer =
    R"(<w:p><w:pPr><w:spacing w:after="0" w:line="20" w:lineRule="exact"/></w:pPr></w:p>)";

// The margins must be those of Page::TextWidth(), since flowing tables and pictures are fitted to
// that width. The landscape piece closes the quote of the height and leaves its own open, for the
// next piece to close.
std::string Section(const Page& page)
{
    const int margin = page.Margin();
    return Concat(R"(<w:sectPr><w:pgSz w:w=")", page.width, R"(" w:h=")", page.height,
                  page.width > page.height ? R"(" w:orient="landscape)" : "", R"("/><w:pgMar w:top=")", margin,
                  R"(" w:right=")", margin, R"(" w:bottom=")", margin, R"(" w:left=")", margin,
                  R"(" w:header="0" w:footer="0" w:gutter="0"/></w:sectPr>)");
}

// A run can begin or end with a space where the emphasis changes inside a line. Without
// xml:space="preserve" Word would drop that space and join the words.
std::string Text(std::wstring_view text)
{
    return Concat(R"(<w:t xml:space="preserve">)", EscapeMarkup(text), "</w:t>");
}

// The bCs, iCs and szCs elements repeat the emphasis and size for complex scripts such as Hebrew,
// which ignore the plain ones. Sizes are in half points, so a font of 240 twips gives 24. `before`
// goes inside the run, the only place where a line break is allowed.
std::string RunXml(const Paragraph& paragraph, const Run& run, std::string_view before = "")
{
    return Concat(R"(<w:r><w:rPr><w:rFonts w:ascii=")", kFontName, R"(" w:hAnsi=")", kFontName, R"("/>)",
                  run.emphasis.isBold ? "<w:b/><w:bCs/>" : "", run.emphasis.isItalic ? "<w:i/><w:iCs/>" : "",
                  R"(<w:sz w:val=")", paragraph.HalfPoints(), R"("/><w:szCs w:val=")", paragraph.HalfPoints(), R"("/>)",
                  paragraph.isRightToLeft ? "<w:rtl/>" : "", "</w:rPr>", before, Text(run.text), "</w:r>");
}

std::string RunsXml(const Paragraph& paragraph, const std::vector<Run>& runs, std::string_view before = "")
{
    std::string xml;
    // `before` is handed on only while nothing has been written, so it lands in the first run
    // alone.
    for (const Run& run : runs)
        xml += RunXml(paragraph, run, xml.empty() ? before : "");
    return xml;
}

// This sets the direction of the paragraph, and the rtl element in RunXml that of the characters;
// right-to-left text needs both. The schema wants it ahead of the spacing element.
std::string_view Direction(const Paragraph& paragraph)
{
    return paragraph.isRightToLeft ? "<w:bidi/>" : "";
}

// Keeps the page's own line breaks: three lines become one paragraph with two breaks, each at the
// head of the line it starts. The frame is given a width but no height, so it grows with the text,
// and the exact line pitch holds the lines at their distance whatever the font would ask for.
std::string Placed(const Paragraph& paragraph)
{
    std::string lines;
    for (const Line& line : paragraph.lines)
        lines += RunsXml(paragraph, line.Runs(), lines.empty() ? "" : "<w:br/>");

    const RECT& frame = paragraph.frame;
    return Concat(R"(<w:p><w:pPr><w:framePr w:w=")", frame.right - frame.left,
                  R"(" w:wrap="through" w:vAnchor="page" w:hAnchor="page" w:x=")", frame.left, R"(" w:y=")", frame.top,
                  R"("/>)", Direction(paragraph), R"(<w:spacing w:after="0" w:line=")", paragraph.linePitch,
                  R"(" w:lineRule="exact"/></w:pPr>)", lines, "</w:p>");
}

// `sectionEnd` is empty except for the last block of a page that is not the document's last. It
// must stay inside the paragraph properties, after the spacing. The gap below is half the font
// size, so 240 twips of type leave 120.
std::string Flowing(const Paragraph& paragraph, std::string_view sectionEnd)
{
    return Concat("<w:p><w:pPr>", Direction(paragraph), R"(<w:spacing w:after=")", paragraph.fontSize / 2, R"("/>)",
                  sectionEnd, "</w:pPr>", RunsXml(paragraph, paragraph.FlowingRuns()), "</w:p>");
}

// Border widths count in eighths of a point, so 4 is half a point. An edge without a rule is
// written as nil, which says outright that it has none.
std::string Border(std::string_view side, bool isRuled)
{
    return isRuled ? Concat("<w:", side, R"( w:val="single" w:sz="4" w:space="0" w:color="000000"/>)")
                   : Concat("<w:", side, R"( w:val="nil"/>)");
}

std::string CellContent(const Cell& cell)
{
    std::string xml;
    for (const Paragraph& paragraph : cell.paragraphs)
        Append(xml, "<w:p><w:pPr>", Direction(paragraph), R"(<w:spacing w:before="0" w:after="0"/></w:pPr>)",
               RunsXml(paragraph, paragraph.FlowingRuns()), "</w:p>");
    // A cell must end with a paragraph.
    return xml.empty() ? "<w:p/>" : xml;
}

// With `isPlaced` the table floats at its box, otherwise it stands in the flow. The order of the
// properties is that of the schema, which Word is strict about.
std::string TableXml(const Table& table, const TableLayout& layout, bool isPlaced, int margin)
{
    std::string grid;
    for (const LONG width : layout.columnWidths)
        Append(grid, R"(<w:gridCol w:w=")", width, R"("/>)");

    // LibreOffice leaves a table that stands low on the page in the flow of the text when its place is given from the
    // page's top edge, but not when it is given from the margin.
    const RECT box = table.Box();
    // The vertical place is counted from the margin, so a table at 2000 on a page with a margin of
    // 720 gets 1280. The horizontal one is counted from the page's edge and stays as it is. The
    // fixed layout stops Word from resizing columns to their content.
    std::string xml = Concat(
        "<w:tbl><w:tblPr>",
        isPlaced ? Concat(R"(<w:tblpPr w:leftFromText="0" w:rightFromText="0" w:topFromText="0" w:bottomFromText="0")",
                          R"( w:vertAnchor="margin" w:horzAnchor="page" w:tblpX=")", box.left, R"(" w:tblpY=")",
                          box.top - margin, R"("/><w:tblOverlap w:val="overlap"/>)")
                 : "",
        R"(<w:tblW w:w=")", layout.Width(), R"(" w:type="dxa"/><w:tblLayout w:type="fixed"/>)",
        R"(<w:tblCellMar><w:left w:w=")", kCellMargin, R"(" w:type="dxa"/><w:right w:w=")", kCellMargin,
        R"(" w:type="dxa"/></w:tblCellMar></w:tblPr><w:tblGrid>)", grid, "</w:tblGrid>");
    // Heights are minimums, so text that needs more room stretches its row instead of being cut
    // off.
    for (size_t row = 0; row < table.RowCount(); ++row) {
        Append(xml, R"(<w:tr><w:trPr><w:trHeight w:val=")", layout.rowHeights[row],
               R"(" w:hRule="atLeast"/></w:trPr>)");
        for (size_t column = 0; column < table.ColumnCount(); ++column) {
            const Cell& cell = table.At(row, column);
            // The schema orders these borders top, left, bottom, right, unlike the fields of
            // Rules.
            Append(xml, R"(<w:tc><w:tcPr><w:tcW w:w=")", layout.columnWidths[column],
                   R"(" w:type="dxa"/><w:tcBorders>)", Border("top", cell.rules.top), Border("left", cell.rules.left),
                   Border("bottom", cell.rules.bottom), Border("right", cell.rules.right), "</w:tcBorders></w:tcPr>",
                   CellContent(cell), "</w:tc>");
        }
        xml += "</w:tr>";
    }
    return xml + "</w:tbl>";
}

/// Documents name their drawings by numbers of their own.
class Drawings {
public:
    // Keeps a reference, so the package must outlive this object.
    explicit Drawings(OfficePackage& package) : m_package(package) {}

    /// A run that shows the picture in the flow of the text, at most `width` wide.
    std::string Inline(const Picture& picture, LONG width)
    {
        const RECT size = FittedSize(picture.box, width);
        return Concat(R"(<w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0">)", Extent(size),
                      Graphic(picture, size), "</wp:inline></w:drawing></w:r>");
    }

    /// A run that puts the picture where it stood on the page.
    std::string Anchored(const Picture& picture)
    {
        const RECT& box = picture.box;
        // Moved to the origin, because Extent reads right and bottom as width and height: a box
        // from 100 to 500 becomes 0 to 400.
        const RECT size = {0, 0, box.right - box.left, box.bottom - box.top};
        // With behindDoc set, the picture lies under the text, so frames and tables that overlap
        // it stay readable.
        return Concat(
            R"(<w:r><w:drawing><wp:anchor distT="0" distB="0" distL="0" distR="0" simplePos="0")",
            R"( relativeHeight=")", m_count + 1, R"(" behindDoc="1" locked="0" layoutInCell="1")",
            R"( allowOverlap="1"><wp:simplePos x="0" y="0"/><wp:positionH relativeFrom="page"><wp:posOffset>)",
            Emu(box.left), R"(</wp:posOffset></wp:positionH><wp:positionV relativeFrom="page"><wp:posOffset>)",
            Emu(box.top), "</wp:posOffset></wp:positionV>", Extent(size),
            R"(<wp:effectExtent l="0" t="0" r="0" b="0"/><wp:wrapNone/>)", Graphic(picture, size),
            "</wp:anchor></w:drawing></w:r>");
    }

private:
    static std::string Extent(const RECT& size)
    {
        return Concat(R"(<wp:extent cx=")", Emu(size.right), R"(" cy=")", Emu(size.bottom), R"("/>)");
    }

    // Takes the next number and stores the PNG, so it must be called once for each picture shown.
    // The drawing namespace is declared here because the document's root element does not declare
    // it; wp and pic are declared there.
    std::string Graphic(const Picture& picture, const RECT& size)
    {
        const int id = ++m_count;
        const std::string relationship = m_package.AddPicture(kDocumentPath, kMediaFolder, picture.png);
        return Concat(R"(<wp:docPr id=")", id, R"(" name="Picture )", id, R"("/><a:graphic)", kDrawingXmlns,
                      R"(><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">)",
                      PictureElement("pic", id, relationship, size), "</a:graphicData></a:graphic>");
    }

    OfficePackage& m_package;
    // Runs on through all pages, which keeps the numbers unique in the document.
    int m_count = 0;
};

/// The paragraphs, tables and pictures of one page.
class PageBody {
public:
    // Good for one page and one call of Write, which moves the gathered XML out.
    PageBody(const Page& page, bool isExact, Drawings& drawings)
        : m_page(page), m_isExact(isExact), m_drawings(drawings)
    {}

    /// Each page is a section, described in its last paragraph.
    std::string Write(std::string_view sectionEnd)
    {
        m_sectionEnd = sectionEnd;
        // The blocks are compared by address, so the loop must go by reference. The flag is
        // cleared for each block, so after the loop it tells about the last one only. A page
        // without blocks leaves it false and still gets its closing paragraph.
        for (const Block& block : m_page.blocks) {
            m_isLast = &block == &m_page.blocks.back();
            m_endsWithParagraph = false;
            std::visit(*this, block);
        }
        // A page needs a paragraph in the flow of the text, and frames hang on the one that follows them.
        if (!m_endsWithParagraph)
            Append(m_xml, "<w:p><w:pPr>", m_sectionEnd, "</w:pPr>", m_anchored, "</w:p>");
        return std::move(m_xml);
    }

    // A framed paragraph is outside the flow and carries no section end, so an exact copy always
    // gets the closing paragraph from Write.
    void operator()(const Paragraph& paragraph)
    {
        m_xml += m_isExact ? Placed(paragraph) : Flowing(paragraph, m_isLast ? m_sectionEnd : "");
        m_endsWithParagraph = !m_isExact;
    }

    void operator()(const Table& table)
    {
        // A small paragraph of its own keeps a table apart from one before it, and frames hang on it.
        const TableLayout layout(table, m_isExact ? 0 : m_page.TextWidth());
        Append(m_xml, kSpacer, TableXml(table, layout, m_isExact, m_page.Margin()));
        // LibreOffice places a table where it stood only once a paragraph has followed it.
        if (m_isExact)
            m_xml += kSpacer;
    }

    // The flag stays false even where a flowing picture is written as a paragraph, since that
    // paragraph lacks the section end and Write must still add one that has it.
    void operator()(const Picture& picture)
    {
        if (m_isExact)
            m_anchored += m_drawings.Anchored(picture);
        else
            Append(m_xml, "<w:p>", m_drawings.Inline(picture, m_page.TextWidth()), "</w:p>");
    }

private:
    const Page& m_page;
    bool m_isExact;
    Drawings& m_drawings;
    // Only a view: the caller's string must live until Write returns.
    std::string_view m_sectionEnd;
    std::string m_xml;
    /// The pictures of an exact copy, which hang on the last paragraph.
    std::string m_anchored;
    bool m_isLast = false;
    bool m_endsWithParagraph = false;
};

} // namespace

// Needs at least one page, as it reads the last one; ExportPages refuses an empty document
// beforehand.
std::string WriteDocx(std::span<const Page> pages, PageSynthesisMode mode)
{
    OfficePackage package(kDocumentPath);
    Drawings drawings(package);
    std::string xml = Concat(R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main")",
                             kRelationshipsXmlns,
                             R"( xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing")",
                             R"( xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><w:body>)");
    // Of three pages, the first two carry their section in their last paragraph, and the third has
    // it as the last element of the body.
    for (const Page& page : pages) {
        // The last section is described after all paragraphs.
        const std::string sectionEnd = &page == &pages.back() ? "" : Section(page);
        xml += PageBody(page, mode == PSM_RTFExactCopy, drawings).Write(sectionEnd);
    }
    Append(xml, Section(pages.back()), "</w:body></w:document>");

    package.Add(kDocumentPath, "wordprocessingml.document.main", xml);
    return package.Pack();
}

} // namespace engine::writers
