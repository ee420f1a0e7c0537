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

std::string CharacterFormat(const Paragraph& paragraph)
{
    return Concat(paragraph.isRightToLeft ? "\\rtlpar\\qr\\rtlch" : "", "\\f0\\fs", paragraph.HalfPoints(), " ");
}

void AppendPlaced(std::string& rtf, const Paragraph& paragraph)
{
    const RECT& frame = paragraph.frame;
    Append(rtf, R"(\pard\plain\phpg\pvpg\posx)", frame.left, "\\posy", frame.top, "\\absw", frame.right - frame.left,
           "\\wrapthrough\\sl-", paragraph.linePitch, "\\slmult0", CharacterFormat(paragraph));
    for (const Line& line : paragraph.lines)
        Append(rtf, Escape(line.Text()), &line == &paragraph.lines.back() ? "\\par\n" : "\\line\n");
}

void AppendFlowing(std::string& rtf, const Paragraph& paragraph)
{
    Append(rtf, R"(\pard\plain\sa)", paragraph.fontSize / 2, CharacterFormat(paragraph),
           Escape(paragraph.FlowingText()), "\\par\n");
}

} // namespace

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
        for (const Paragraph& paragraph : page.paragraphs)
            (isExact ? AppendPlaced : AppendFlowing)(rtf, paragraph);
        // A page needs a paragraph in the flow of the text, and frames hang on the one that follows them.
        if (isExact || page.paragraphs.empty())
            rtf += "\\pard\\plain\\par\n";
    }
    return rtf + "}\n";
}

} // namespace engine::writers
