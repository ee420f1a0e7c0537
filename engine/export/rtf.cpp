/*
 * Writes pages as one RTF document, each page a section with its own size and margins. An exact
 * copy puts paragraphs and pictures into frames at their place on the page, while the other modes
 * let them follow one another; tables stay in the flow either way. For an exact copy WriteRtf
 * therefore tracks how far down the flow has come, and spaces each table from there. Positions and
 * sizes are written in twips, as they come in.
 */
#include "engine/export/encoding.h"
#include "engine/export/formats.h"

#include <cstdint>

namespace engine::writers {
namespace {

std::string Escape(std::wstring_view text)
{
    constexpr char16_t kLastAscii = 0x7F;
    std::string escaped;
    for (const char16_t unit : ToUtf16(text)) {
        if (unit > kLastAscii) {
            Append(escaped, "\\u", static_cast<int16_t>(unit), "\\'3f");
            continue;
        }
        if (unit == u'\\' || unit == u'{' || unit == u'}')
            escaped += '\\';
        escaped += static_cast<char>(unit);
    }
    return escaped;
}

std::string Runs(const std::vector<Run>& runs)
{
    std::string rtf;
    for (const Run& run : runs) {
        const Emphasis& emphasis = run.emphasis;
        // The braces keep emphasis from reaching the next run, so a plain run needs none.
        if (emphasis == Emphasis{})
            rtf += Escape(run.text);
        else
            Append(rtf, "{", emphasis.isBold ? "\\b" : "", emphasis.isItalic ? "\\i" : "", " ", Escape(run.text), "}");
    }
    return rtf;
}

std::string CharacterFormat(const Paragraph& paragraph)
{
    // The closing space ends the last control word. Without it, \fs24 before the text "12" would
    // read as \fs2412.
    return Concat(paragraph.isRightToLeft ? "\\rtlpar\\qr\\rtlch" : "", "\\f0\\fs", paragraph.HalfPoints(), " ");
}

std::string Position(const RECT& box)
{
    return Concat("\\phpg\\pvpg\\posx", box.left, "\\posy", box.top, "\\absw", box.right - box.left);
}

void AppendPlaced(std::string& rtf, const Paragraph& paragraph)
{
    // The minus after \sl makes the line pitch exact. A positive value would be a minimum that
    // tall characters could stretch.
    Append(rtf, "\\pard\\plain", Position(paragraph.frame), "\\wrapthrough\\sl-", paragraph.linePitch, "\\slmult0",
           CharacterFormat(paragraph));
    for (const Line& line : paragraph.lines)
        Append(rtf, Runs(line.Runs()), &line == &paragraph.lines.back() ? "\\par\n" : "\\line\n");
}

void AppendFlowing(std::string& rtf, const Paragraph& paragraph)
{
    Append(rtf, R"(\pard\plain\sa)", paragraph.fontSize / 2, CharacterFormat(paragraph), Runs(paragraph.FlowingRuns()),
           "\\par\n");
}

/// The height of the paragraph before a table.
constexpr int kSpacerHeight = 20;

std::string Border(std::string_view side, bool isRuled)
{
    return isRuled ? Concat("\\clbrdr", side, "\\brdrs\\brdrw10") : "";
}

/// Where a table goes in the flow of the text: how far from the left margin, and how far below what came before.
struct TablePlace {
    LONG left = 0;
    LONG spaceBefore = 0;
};

void AppendTable(std::string& rtf, const Table& table, const TableLayout& layout, TablePlace place)
{
    // A small paragraph of its own keeps a table apart from one before it, and frames hang on it.
    Append(rtf, "\\pard\\plain\\sb", place.spaceBefore, "\\sl-", kSpacerHeight, "\\slmult0\\par\n");
    for (size_t row = 0; row < table.RowCount(); ++row) {
        Append(rtf, "\\trowd\\trgaph", kCellMargin, "\\trleft", place.left, "\\trrh", layout.rowHeights[row]);
        LONG right = place.left;
        for (size_t column = 0; column < table.ColumnCount(); ++column) {
            const Rules& rules = table.At(row, column).rules;
            // \cellx takes a right edge, not a width, so the widths are added up: from 0, columns
            // of 2000 and 3000 give 2000 and 5000. A row states these edges before the contents of
            // its first cell.
            right += layout.columnWidths[column];
            Append(rtf, Border("t", rules.top), Border("l", rules.left), Border("b", rules.bottom),
                   Border("r", rules.right), "\\cellx", right);
        }
        rtf += "\n";
        for (size_t column = 0; column < table.ColumnCount(); ++column) {
            const Cell& cell = table.At(row, column);
            if (cell.paragraphs.empty())
                rtf += "\\pard\\plain\\intbl";
            // \par stands between the paragraphs of a cell, and \cell ends the last one. A \par
            // after that too would add an empty line.
            for (const Paragraph& paragraph : cell.paragraphs)
                Append(rtf, &paragraph == &cell.paragraphs.front() ? "" : "\\par", "\\pard\\plain\\intbl",
                       CharacterFormat(paragraph), Runs(paragraph.FlowingRuns()));
            rtf += "\\cell\n";
        }
        rtf += "\\row\n";
    }
    // Clears \intbl, or the text that follows would still count as part of the table.
    rtf += "\\pard\\plain\n";
}

std::string PictureGroup(const Picture& picture, const RECT& size)
{
    constexpr size_t kDigitsPerLine = 128;
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string rtf = Concat("{\\pict\\pngblip\\picw", picture.pixelWidth, "\\pich", picture.pixelHeight, "\\picwgoal",
                             size.right, "\\pichgoal", size.bottom);
    for (size_t index = 0; index < picture.png.size(); ++index) {
        // Starts a new line every 64 bytes, at two digits a byte. The break before the first byte
        // also ends \pichgoal, whose number would otherwise run on into the hex digits.
        if (index % (kDigitsPerLine / 2) == 0)
            rtf += '\n';
        const auto byte = static_cast<uint8_t>(picture.png[index]);
        rtf += kDigits[byte >> 4];
        rtf += kDigits[byte & 0xF];
    }
    return rtf + "}";
}

void AppendPicture(std::string& rtf, const Picture& picture, const Page& page, bool isPlaced)
{
    const RECT& box = picture.box;
    // The minus after \absh makes the frame's height exact instead of a minimum.
    if (isPlaced)
        Append(rtf, "\\pard\\plain", Position(box), "\\absh-", box.bottom - box.top, "\\wrapthrough ",
               PictureGroup(picture, FittedSize(box, 0)), "\\par\n");
    else
        Append(rtf, "\\pard\\plain ", PictureGroup(picture, FittedSize(box, page.TextWidth())), "\\par\n");
}

} // namespace

// `pages` must not be empty, as the paper size is read from the first one.
std::string WriteRtf(std::span<const Page> pages, PageSynthesisMode mode)
{
    const bool isExact = mode == PSM_RTFExactCopy;
    std::string rtf = Concat(R"({\rtf1\ansi\ansicpg1252\uc1\deff0{\fonttbl{\f0\froman )", kFontName, ";}}\\paperw",
                             pages.front().width, "\\paperh", pages.front().height, "\n");
    for (const Page& page : pages) {
        const int margin = page.Margin();
        Append(rtf, &page == &pages.front() ? "" : "\\sect", R"(\sectd\sbkpage\pgwsxn)", page.width, "\\pghsxn",
               page.height, "\\marglsxn", margin, "\\margrsxn", margin, "\\margtsxn", margin, "\\margbsxn", margin,
               "\n");
        // Readers leave tables in the flow of the text, where an exact copy sets them apart by space.
        LONG flowBottom = margin;
        for (const Block& block : page.blocks)
            Visit(
                block, [&](const Paragraph& paragraph) { (isExact ? AppendPlaced : AppendFlowing)(rtf, paragraph); },
                [&](const Table& table) {
                    const TableLayout layout(table, isExact ? 0 : page.TextWidth());
                    const RECT box = table.Box();
                    TablePlace place;
                    if (isExact) {
                        // With a margin of 720, a table from 2000 to 3000 gets 2000 - 720 - 20 =
                        // 1260 of space, and the flow then ends at 3000. A next table at 3010
                        // would need -10, so it gets 0 and counts as starting at 3020. The space
                        // must be worked out before flowBottom moves on.
                        place = {box.left - margin, std::max<LONG>(box.top - flowBottom - kSpacerHeight, 0)};
                        flowBottom = std::max(flowBottom + kSpacerHeight, box.top) + (box.bottom - box.top);
                    }
                    AppendTable(rtf, table, layout, place);
                },
                [&](const Picture& picture) { AppendPicture(rtf, picture, page, isExact); });
        // A page needs a paragraph in the flow of the text, and frames hang on the one that follows them.
        if (isExact || page.blocks.empty())
            rtf += "\\pard\\plain\\par\n";
    }
    return rtf + "}\n";
}

} // namespace engine::writers
