#include "engine/export/encoding.h"
#include "engine/export/formats.h"

namespace engine::writers {

std::string WriteHtml(std::span<const Page> pages, std::wstring_view title)
{
    std::string html = Concat("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>", EscapeMarkup(title),
                              "</title>\n</head>\n<body>\n");
    for (const Page& page : pages) {
        const std::string_view pageBreak = &page == &pages.front() ? "" : "; page-break-before: always";
        if (page.paragraphs.empty())
            Append(html, "<p style=\"margin: 0", pageBreak, "\"><br></p>\n");
        for (const Paragraph& paragraph : page.paragraphs) {
            const int halfPoints = paragraph.HalfPoints();
            Append(html, "<p", paragraph.isRightToLeft ? " dir=\"rtl\"" : "", " style=\"font-size: ", halfPoints / 2,
                   halfPoints % 2 != 0 ? ".5" : "", "pt", &paragraph == &page.paragraphs.front() ? pageBreak : "",
                   "\">", EscapeMarkup(paragraph.FlowingText()), "</p>\n");
        }
    }
    return html + "</body>\n</html>\n";
}

} // namespace engine::writers
