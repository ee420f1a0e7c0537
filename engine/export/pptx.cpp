/*
 * Turns pages into a slide show, one slide a page, with each block as a shape where it stood on
 * the page. WritePptx sets up the theme, layout and master first, then builds each slide from text
 * boxes, tables and pictures, and writes the presentation file last, because that file quotes the
 * identifiers of the master and the slides. The package is passed along because building a slide
 * can add pictures to it. Measures come in as twips and go out as EMU or hundredths of a point.
 */
#include "engine/export/drawing.h"
#include "engine/export/encoding.h"
#include "engine/export/formats.h"
#include "engine/export/office_package.h"

#include <algorithm>
#include <cstdint>

namespace engine::writers {
namespace {

constexpr std::string_view kPresentationPath = "ppt/presentation.xml";
constexpr std::string_view kMasterPath = "ppt/slideMasters/slideMaster1.xml";
constexpr std::string_view kLayoutPath = "ppt/slideLayouts/slideLayout1.xml";
constexpr std::string_view kThemePath = "ppt/theme/theme1.xml";

// The format sets these ranges aside.
constexpr uint32_t kFirstSlideId = 256;
constexpr uint32_t kMasterId = 0x80000000;
// Masters and layouts draw their identifiers from one range, so the layout takes the number after
// the master's: 2147483649 after 2147483648. Neither fits a signed 32-bit integer.
constexpr uint32_t kLayoutId = kMasterId + 1;

constexpr std::string_view kMediaFolder = "ppt/media/";

// A point is 20 twips, so a font of 240 twips gives 1200. Multiplying first keeps fractions of a
// point: 210 twips give 1050.
int HundredthsOfPoint(int twips)
{
    return twips * 100 / kTwipsPerPoint;
}

std::string Root(std::string_view name, std::string_view content)
{
    return Concat("<p:", name, R"( xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main")",
                  kDrawingXmlns, kRelationshipsXmlns, ">", content, "</p:", name, ">");
}

// The group around the shapes takes id 1, which is why Slide numbers its shapes from 2. The master
// and the layout pass no shapes and get an empty tree.
std::string ShapeTree(std::string_view shapes)
{
    return Concat(R"(<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>)",
                  "<p:grpSpPr/>", shapes, "</p:spTree></p:cSld>");
}

std::string Format(const Paragraph& paragraph, Emphasis emphasis)
{
    // Each optional piece closes the quote of the attribute before it and leaves its own open, so
    // bold text at 12 points comes out as sz="1200" b="1".
    return Concat(R"(<a:rPr sz=")", HundredthsOfPoint(paragraph.fontSize), emphasis.isBold ? R"(" b="1)" : "",
                  emphasis.isItalic ? R"(" i="1)" : "", R"("><a:latin typeface=")", kFontName, R"("/></a:rPr>)");
}

std::string Runs(const Paragraph& paragraph, const std::vector<Run>& runs)
{
    std::string xml;
    for (const Run& run : runs)
        Append(xml, "<a:r>", Format(paragraph, run.emphasis), "<a:t>", EscapeMarkup(run.text), "</a:t></a:r>");
    return xml;
}

std::string_view Direction(const Paragraph& paragraph)
{
    return paragraph.isRightToLeft ? R"( algn="r" rtl="1")" : "";
}

std::string Offset(const RECT& box)
{
    return Concat(R"(<a:off x=")", Emu(box.left), R"(" y=")", Emu(box.top), R"("/><a:ext cx=")",
                  Emu(box.right - box.left), R"(" cy=")", Emu(box.bottom - box.top), R"("/>)");
}

std::string TextBox(const Paragraph& paragraph, int id)
{
    std::string lines;
    for (const Line& line : paragraph.lines) {
        // The break goes between lines, not after the last, and carries the paragraph's font size
        // so that it does not fall back to the default one.
        if (!lines.empty())
            Append(lines, "<a:br>", Format(paragraph, {}), "</a:br>");
        lines += Runs(paragraph, line.Runs());
    }

    // The format allows at most 158400 hundredths of a point here, so a larger pitch is cut to
    // 1584 points.
    constexpr int kLargestPitch = 1584 * kTwipsPerPoint;
    const RECT& frame = paragraph.frame;
    // The zero insets let the text start right at the frame's edges. The format's default insets
    // would shift it and leave less room for each line.
    return Concat(R"(<p:sp><p:nvSpPr><p:cNvPr id=")", id, R"(" name="Text )", id,
                  R"("/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm>)", Offset(frame),
                  R"(</a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr>)",
                  R"(<p:txBody><a:bodyPr wrap="square" lIns="0" tIns="0" rIns="0" bIns="0"/><a:p><a:pPr)",
                  Direction(paragraph), R"(><a:lnSpc><a:spcPts val=")",
                  HundredthsOfPoint(std::min(paragraph.linePitch, kLargestPitch)), R"("/></a:lnSpc></a:pPr>)", lines,
                  "</a:p></p:txBody></p:sp>");
}

std::string Border(std::string_view side, bool isRuled)
{
    // Half a point is 10 twips, or 6350 EMU. Both branches below also end the opening tag, and a
    // side without a rule says noFill outright rather than leave the line to a default.
    constexpr int kRuleWidth = Emu(kTwipsPerPoint / 2);
    return Concat("<a:", side,
                  isRuled ? Concat(R"( w=")", kRuleWidth, R"("><a:solidFill><a:srgbClr val="000000"/></a:solidFill>)")
                          : "><a:noFill/>",
                  "</a:", side, ">");
}

std::string CellXml(const Cell& cell, int fontSize)
{
    std::string paragraphs;
    for (const Paragraph& paragraph : cell.paragraphs)
        Append(paragraphs, "<a:p><a:pPr", Direction(paragraph), "/>", Runs(paragraph, paragraph.FlowingRuns()),
               "</a:p>");
    // A table cell must hold a paragraph even when it has no text. The font size is given because
    // an empty line at the default size could stretch a low row.
    if (paragraphs.empty())
        paragraphs = Concat(R"(<a:p><a:endParaRPr sz=")", HundredthsOfPoint(fontSize), R"("/></a:p>)");
    const Rules& rules = cell.rules;
    // The schema fixes the order inside tcPr: the left, right, top and bottom lines, then the
    // fill.
    return Concat("<a:tc><a:txBody><a:bodyPr/><a:lstStyle/>", paragraphs, R"(</a:txBody><a:tcPr marL=")",
                  Emu(kCellMargin), R"(" marR=")", Emu(kCellMargin), R"(" marT="0" marB="0">)",
                  Border("lnL", rules.left), Border("lnR", rules.right), Border("lnT", rules.top),
                  Border("lnB", rules.bottom), "<a:noFill/></a:tcPr></a:tc>");
}

std::string TableFrame(const Table& table, int id)
{
    const TableLayout layout(table, 0);
    std::string grid;
    for (const LONG width : layout.columnWidths)
        Append(grid, R"(<a:gridCol w=")", Emu(width), R"("/>)");
    std::string rows;
    for (size_t row = 0; row < table.RowCount(); ++row) {
        Append(rows, R"(<a:tr h=")", Emu(layout.rowHeights[row]), R"(">)");
        for (size_t column = 0; column < table.ColumnCount(); ++column)
            rows += CellXml(table.At(row, column), table.FontSize());
        rows += "</a:tr>";
    }
    return Concat(R"(<p:graphicFrame><p:nvGraphicFramePr><p:cNvPr id=")", id, R"(" name="Table )", id,
                  R"("/><p:cNvGraphicFramePr><a:graphicFrameLocks noGrp="1"/></p:cNvGraphicFramePr><p:nvPr/>)",
                  "</p:nvGraphicFramePr><p:xfrm>", Offset(table.Box()),
                  R"(</p:xfrm><a:graphic><a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/table">)",
                  "<a:tbl><a:tblPr/><a:tblGrid>", grid, "</a:tblGrid>", rows,
                  "</a:tbl></a:graphicData></a:graphic></p:graphicFrame>");
}

std::string Slide(const Page& page, OfficePackage& package, std::string_view path)
{
    std::string shapes;
    int id = 1;
    for (const Block& block : page.blocks) {
        ++id;
        Visit(
            block, [&](const Paragraph& paragraph) { shapes += TextBox(paragraph, id); },
            [&](const Table& table) { shapes += TableFrame(table, id); },
            [&](const Picture& picture) {
                // AddPicture stores the file and links it to `path`, so that must be the path
                // under which the slide itself is added afterwards. The identifier it returns
                // holds for this slide alone.
                shapes += PictureElement("p", id, package.AddPicture(path, kMediaFolder, picture.png), picture.box,
                                         "<p:nvPr/>");
            });
    }
    return Root("sld", ShapeTree(shapes));
}

/// Black on white. A theme must name every colour, and three of each style.
std::string Theme()
{
    constexpr std::pair<std::string_view, std::string_view> kColours[] = {
        {"dk1", "000000"},     {"lt1", "FFFFFF"},     {"dk2", "404040"},     {"lt2", "E8E8E8"},
        {"accent1", "3366AA"}, {"accent2", "CC6622"}, {"accent3", "448844"}, {"accent4", "AA3333"},
        {"accent5", "775599"}, {"accent6", "228899"}, {"hlink", "0000CC"},   {"folHlink", "660099"}};
    std::string colours;
    for (const auto& [name, value] : kColours)
        Append(colours, "<a:", name, R"(><a:srgbClr val=")", value, R"("/></a:)", name, ">");

    const auto styles = [](std::string_view list, std::string_view style) {
        return Concat("<a:", list, ">", style, style, style, "</a:", list, ">");
    };
    const std::string font =
        Concat(R"(<a:latin typeface=")", kFontName, R"("/><a:ea typeface=""/><a:cs typeface=""/>)");
    // phClr stands for the colour that a shape supplies when it uses the style.
    const std::string_view fill = R"(<a:solidFill><a:schemeClr val="phClr"/></a:solidFill>)";
    return Concat("<a:theme", kDrawingXmlns, R"( name="Plain"><a:themeElements><a:clrScheme name="Plain">)", colours,
                  R"(</a:clrScheme><a:fontScheme name="Plain"><a:majorFont>)", font, "</a:majorFont><a:minorFont>",
                  font, R"(</a:minorFont></a:fontScheme><a:fmtScheme name="Plain">)", styles("fillStyleLst", fill),
                  styles("lnStyleLst", Concat("<a:ln>", fill, "</a:ln>")),
                  styles("effectStyleLst", "<a:effectStyle><a:effectLst/></a:effectStyle>"),
                  styles("bgFillStyleLst", fill), "</a:fmtScheme></a:themeElements></a:theme>");
}

/// The empty master and layout that slides cannot do without. Answers the identifier of the master.
std::string AddMaster(OfficePackage& package)
{
    package.Add(kThemePath, "theme", Theme());
    package.Relate(kPresentationPath, "theme", kThemePath);
    package.Relate(kMasterPath, "theme", kThemePath);

    package.Add(kLayoutPath, "presentationml.slideLayout", Root("sldLayout", ShapeTree("")));
    package.Relate(kLayoutPath, "slideMaster", kMasterPath);

    // The clrMap ties the names that slides use to theme colours, such as the background bg1 to
    // lt1, white, and the text tx1 to dk1, black. The master must list its layout by the
    // identifier from its own Relate call, while the layout points back through a relationship
    // alone.
    const std::string master = Concat(
        ShapeTree(""), R"(<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2")",
        R"( accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink")",
        R"( folHlink="folHlink"/><p:sldLayoutIdLst><p:sldLayoutId id=")", kLayoutId, R"(" r:id=")",
        package.Relate(kMasterPath, "slideLayout", kLayoutPath), R"("/></p:sldLayoutIdLst>)");
    package.Add(kMasterPath, "presentationml.slideMaster", Root("sldMaster", master));
    return package.Relate(kPresentationPath, "slideMaster", kMasterPath);
}

} // namespace

// `pages` must hold at least one page, since the slide size is taken from them. The largest width
// and height may come from different pages: 12240 by 15840 and 15840 by 12240 give slides of 15840
// by 15840.
std::string WritePptx(std::span<const Page> pages)
{
    OfficePackage package(kPresentationPath);
    std::string xml = Concat(R"(<p:sldMasterIdLst><p:sldMasterId id=")", kMasterId, R"(" r:id=")", AddMaster(package),
                             R"("/></p:sldMasterIdLst><p:sldIdLst>)");
    for (size_t index = 0; index < pages.size(); ++index) {
        const std::string path = Concat("ppt/slides/slide", index + 1, ".xml");
        package.Add(path, "presentationml.slide", Slide(pages[index], package, path));
        package.Relate(path, "slideLayout", kLayoutPath);
        // Slides are numbered 256, 257 and so on. That number is separate from the rId, which
        // leads to the slide's file, and the format wants both.
        Append(xml, R"(<p:sldId id=")", kFirstSlideId + index, R"(" r:id=")",
               package.Relate(kPresentationPath, "slide", path), R"("/>)");
    }

    // All slides have one size, which must hold every page.
    const std::string size =
        Concat(R"( cx=")", Emu(std::ranges::max_element(pages, {}, &Page::width)->width), R"(" cy=")",
               Emu(std::ranges::max_element(pages, {}, &Page::height)->height), R"("/>)");
    // The schema fixes this order: masters, slides, slide size, notes size. `size` includes the
    // end of its element, so it serves for both sizes.
    Append(xml, "</p:sldIdLst><p:sldSz", size, "<p:notesSz", size);
    package.Add(kPresentationPath, "presentationml.presentation.main", Root("presentation", xml));
    return package.Pack();
}

} // namespace engine::writers
