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
constexpr uint32_t kLayoutId = kMasterId + 1;

constexpr std::string_view kDrawingXmlns = R"( xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main")";

int64_t Emu(int64_t twips)
{
    constexpr int kEmuPerTwip = 635;
    return twips * kEmuPerTwip;
}

int HundredthsOfPoint(int twips)
{
    return twips * 100 / kTwipsPerPoint;
}

std::string Root(std::string_view name, std::string_view content)
{
    return Concat("<p:", name, R"( xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main")",
                  kDrawingXmlns, kRelationshipsXmlns, ">", content, "</p:", name, ">");
}

std::string ShapeTree(std::string_view shapes)
{
    return Concat(R"(<p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id="1" name=""/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr>)",
                  "<p:grpSpPr/>", shapes, "</p:spTree></p:cSld>");
}

std::string TextBox(const Paragraph& paragraph, int id)
{
    const std::string format = Concat(R"(<a:rPr sz=")", HundredthsOfPoint(paragraph.fontSize),
                                      R"("><a:latin typeface=")", kFontName, R"("/></a:rPr>)");
    std::string lines;
    for (const Line& line : paragraph.lines) {
        if (!lines.empty())
            Append(lines, "<a:br>", format, "</a:br>");
        Append(lines, "<a:r>", format, "<a:t>", EscapeMarkup(line.Text()), "</a:t></a:r>");
    }

    constexpr int kLargestPitch = 1584 * kTwipsPerPoint;
    const RECT& frame = paragraph.frame;
    return Concat(R"(<p:sp><p:nvSpPr><p:cNvPr id=")", id, R"(" name="Text )", id,
                  R"("/><p:cNvSpPr txBox="1"/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x=")", Emu(frame.left),
                  R"(" y=")", Emu(frame.top), R"("/><a:ext cx=")", Emu(frame.right - frame.left), R"(" cy=")",
                  Emu(frame.bottom - frame.top),
                  R"("/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></p:spPr>)",
                  R"(<p:txBody><a:bodyPr wrap="square" lIns="0" tIns="0" rIns="0" bIns="0"/><a:p><a:pPr)",
                  paragraph.isRightToLeft ? R"( algn="r" rtl="1")" : "", R"(><a:lnSpc><a:spcPts val=")",
                  HundredthsOfPoint(std::min(paragraph.linePitch, kLargestPitch)), R"("/></a:lnSpc></a:pPr>)", lines,
                  "</a:p></p:txBody></p:sp>");
}

std::string Slide(const Page& page)
{
    std::string shapes;
    int id = 1;
    for (const Paragraph& paragraph : page.paragraphs)
        shapes += TextBox(paragraph, ++id);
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

    const std::string master = Concat(
        ShapeTree(""), R"(<p:clrMap bg1="lt1" tx1="dk1" bg2="lt2" tx2="dk2" accent1="accent1" accent2="accent2")",
        R"( accent3="accent3" accent4="accent4" accent5="accent5" accent6="accent6" hlink="hlink")",
        R"( folHlink="folHlink"/><p:sldLayoutIdLst><p:sldLayoutId id=")", kLayoutId, R"(" r:id=")",
        package.Relate(kMasterPath, "slideLayout", kLayoutPath), R"("/></p:sldLayoutIdLst>)");
    package.Add(kMasterPath, "presentationml.slideMaster", Root("sldMaster", master));
    return package.Relate(kPresentationPath, "slideMaster", kMasterPath);
}

} // namespace

std::string WritePptx(std::span<const Page> pages)
{
    OfficePackage package(kPresentationPath);
    std::string xml = Concat(R"(<p:sldMasterIdLst><p:sldMasterId id=")", kMasterId, R"(" r:id=")", AddMaster(package),
                             R"("/></p:sldMasterIdLst><p:sldIdLst>)");
    for (size_t index = 0; index < pages.size(); ++index) {
        const std::string path = Concat("ppt/slides/slide", index + 1, ".xml");
        package.Add(path, "presentationml.slide", Slide(pages[index]));
        package.Relate(path, "slideLayout", kLayoutPath);
        Append(xml, R"(<p:sldId id=")", kFirstSlideId + index, R"(" r:id=")",
               package.Relate(kPresentationPath, "slide", path), R"("/>)");
    }

    // All slides have one size, which must hold every page.
    const std::string size =
        Concat(R"( cx=")", Emu(std::ranges::max_element(pages, {}, &Page::width)->width), R"(" cy=")",
               Emu(std::ranges::max_element(pages, {}, &Page::height)->height), R"("/>)");
    Append(xml, "</p:sldIdLst><p:sldSz", size, "<p:notesSz", size);
    package.Add(kPresentationPath, "presentationml.presentation.main", Root("presentation", xml));
    return package.Pack();
}

} // namespace engine::writers
