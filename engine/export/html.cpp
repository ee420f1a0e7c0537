/*
 * Writes all pages as one HTML file whose content flows at the width between the page's margins.
 * WriteHtml visits the blocks in order and appends to a single string, with inline styles and
 * embedded pictures, so the result needs no other file.
 */
#include "engine/export/encoding.h"
#include "engine/export/formats.h"

namespace engine::writers {
namespace {

/// Exact to the twip, which is a twentieth of a point.
std::string Points(LONG twips)
{
    constexpr int kHundredthsPerTwip = 100 / kTwipsPerPoint;
    const LONG hundredths = twips * kHundredthsPerTwip;
    const LONG fraction = hundredths % 100;
    // Whole numbers keep the decimal point independent of the locale. 241 twips are 1205
    // hundredths, written as 12.05pt; the zero has to be added, or it would read 12.5pt.
    return Concat(hundredths / 100,
                  fraction == 0   ? ""
                  : fraction < 10 ? ".0"
                                  : ".",
                  fraction == 0 ? "" : std::to_string(fraction), "pt");
}

// An odd count of half points gives the half: 21 becomes 10.5pt.
std::string FontSize(const Paragraph& paragraph)
{
    const int halfPoints = paragraph.HalfPoints();
    return Concat("font-size: ", halfPoints / 2, halfPoints % 2 != 0 ? ".5" : "", "pt");
}

// Tags close in the reverse of the order they open, so that they nest.
std::string Runs(const std::vector<Run>& runs)
{
    std::string html;
    for (const Run& run : runs)
        Append(html, run.emphasis.isBold ? "<b>" : "", run.emphasis.isItalic ? "<i>" : "", EscapeMarkup(run.text),
               run.emphasis.isItalic ? "</i>" : "", run.emphasis.isBold ? "</b>" : "");
    return html;
}

std::string_view Direction(const Paragraph& paragraph)
{
    return paragraph.isRightToLeft ? " dir=\"rtl\"" : "";
}

// Begins with a semicolon because it continues a style that already holds a declaration. The same
// goes for `pageBreak`.
std::string Border(std::string_view side, bool isRuled)
{
    return isRuled ? Concat("; border-", side, ": 1px solid black") : "";
}

// The fixed layout makes the browser keep to the widths given, and collapsed borders let
// neighbouring cells share one line.
std::string TableHtml(const Table& table, const Page& page, std::string_view pageBreak)
{
    const TableLayout layout(table, page.TextWidth());
    std::string html =
        Concat("<table style=\"border-collapse: collapse; table-layout: fixed; width: ", Points(layout.Width()),
               pageBreak, "\">\n");
    for (size_t row = 0; row < table.RowCount(); ++row) {
        Append(html, "<tr style=\"height: ", Points(layout.rowHeights[row]), "\">");
        for (size_t column = 0; column < table.ColumnCount(); ++column) {
            const Cell& cell = table.At(row, column);
            const Rules& rules = cell.rules;
            // The padding is the space at the left and right of the text, with none above or
            // below.
            Append(html, "<td style=\"width: ", Points(layout.columnWidths[column]), "; padding: 0 ",
                   Points(kCellMargin), Border("left", rules.left), Border("top", rules.top),
                   Border("right", rules.right), Border("bottom", rules.bottom), "\">");
            for (const Paragraph& paragraph : cell.paragraphs)
                Append(html, "<p", Direction(paragraph), " style=\"margin: 0; ", FontSize(paragraph), "\">",
                       Runs(paragraph.FlowingRuns()), "</p>");
            html += "</td>";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

} // namespace

std::string WriteHtml(std::span<const Page> pages, std::wstring_view title)
{
    std::string html = Concat("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>", EscapeMarkup(title),
                              "</title>\n</head>\n<body>\n");
    for (const Page& page : pages) {
        // Only the first block of a page carries the break, and the first page has none. It is
        // cleared after each block, or every block would start a new page.
        std::string_view pageBreak = &page == &pages.front() ? "" : "; page-break-before: always";
        // A page without blocks still needs an element to hold its break, or it would vanish from
        // the printed document.
        if (page.blocks.empty())
            Append(html, "<p style=\"margin: 0", pageBreak, "\"><br></p>\n");
        for (const Block& block : page.blocks) {
            Visit(
                block,
                [&](const Paragraph& paragraph) {
                    Append(html, "<p", Direction(paragraph), " style=\"", FontSize(paragraph), pageBreak, "\">",
                           Runs(paragraph.FlowingRuns()), "</p>\n");
                },
                [&](const Table& table) { html += TableHtml(table, page, pageBreak); },
                [&](const Picture& picture) {
                    // In the file itself, so that a conversion still writes one file.
                    const RECT size = FittedSize(picture.box, page.TextWidth());
                    Append(html, "<p style=\"margin: 0", pageBreak, "\"><img src=\"data:image/png;base64,",
                           Base64(picture.png), "\" alt=\"\" style=\"width: ", Points(size.right),
                           "; height: ", Points(size.bottom), "\"></p>\n");
                });
            pageBreak = "";
        }
    }
    return html + "</body>\n</html>\n";
}

} // namespace engine::writers
