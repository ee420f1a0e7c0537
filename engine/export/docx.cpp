#include "engine/export/encoding.h"
#include "engine/export/formats.h"
#include "engine/export/office_package.h"

namespace engine::writers {
namespace {

constexpr std::string_view kDocumentPath = "word/document.xml";

std::string Section(const Page& page)
{
    const int margin = page.Margin();
    return Concat(R"(<w:sectPr><w:pgSz w:w=")", page.width, R"(" w:h=")", page.height,
                  page.width > page.height ? R"(" w:orient="landscape)" : "", R"("/><w:pgMar w:top=")", margin,
                  R"(" w:right=")", margin, R"(" w:bottom=")", margin, R"(" w:left=")", margin,
                  R"(" w:header="0" w:footer="0" w:gutter="0"/></w:sectPr>)");
}

std::string Text(std::wstring_view text)
{
    return Concat(R"(<w:t xml:space="preserve">)", EscapeMarkup(text), "</w:t>");
}

std::string Run(const Paragraph& paragraph, std::string_view content)
{
    return Concat(R"(<w:r><w:rPr><w:rFonts w:ascii=")", kFontName, R"(" w:hAnsi=")", kFontName, R"("/><w:sz w:val=")",
                  paragraph.HalfPoints(), R"("/><w:szCs w:val=")", paragraph.HalfPoints(), R"("/>)",
                  paragraph.isRightToLeft ? "<w:rtl/>" : "", "</w:rPr>", content, "</w:r>");
}

std::string_view Direction(const Paragraph& paragraph)
{
    return paragraph.isRightToLeft ? "<w:bidi/>" : "";
}

std::string Placed(const Paragraph& paragraph)
{
    std::string lines;
    for (const Line& line : paragraph.lines)
        Append(lines, lines.empty() ? "" : "<w:br/>", Text(line.Text()));

    const RECT& frame = paragraph.frame;
    return Concat(R"(<w:p><w:pPr><w:framePr w:w=")", frame.right - frame.left,
                  R"(" w:wrap="through" w:vAnchor="page" w:hAnchor="page" w:x=")", frame.left, R"(" w:y=")", frame.top,
                  R"("/>)", Direction(paragraph), R"(<w:spacing w:after="0" w:line=")", paragraph.linePitch,
                  R"(" w:lineRule="exact"/></w:pPr>)", Run(paragraph, lines), "</w:p>");
}

std::string Flowing(const Paragraph& paragraph, std::string_view sectionEnd)
{
    return Concat("<w:p><w:pPr>", Direction(paragraph), R"(<w:spacing w:after=")", paragraph.fontSize / 2, R"("/>)",
                  sectionEnd, "</w:pPr>", Run(paragraph, Text(paragraph.FlowingText())), "</w:p>");
}

} // namespace

std::string WriteDocx(std::span<const Page> pages, PageSynthesisMode mode)
{
    const bool isExact = mode == PSM_RTFExactCopy;
    std::string xml = R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
    for (const Page& page : pages) {
        // Each page is a section, described in its last paragraph; the last one is described after all paragraphs.
        const std::string sectionEnd = &page == &pages.back() ? "" : Section(page);
        for (const Paragraph& paragraph : page.paragraphs)
            xml += isExact ? Placed(paragraph)
                           : Flowing(paragraph, &paragraph == &page.paragraphs.back() ? sectionEnd : "");
        // A page needs a paragraph in the flow of the text, and frames hang on the one that follows them.
        if (isExact || page.paragraphs.empty())
            Append(xml, "<w:p><w:pPr>", sectionEnd, "</w:pPr></w:p>");
    }
    Append(xml, Section(pages.back()), "</w:body></w:document>");

    OfficePackage package(kDocumentPath);
    package.Add(kDocumentPath, "wordprocessingml.document.main", xml);
    return package.Pack();
}

} // namespace engine::writers
