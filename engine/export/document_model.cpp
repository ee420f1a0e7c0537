#include "engine/export/document_model.h"

#include "engine/objects/region.h"

#include <algorithm>
#include <cmath>

namespace engine::writers {
namespace {

constexpr int kSmallestPage = kTwipsPerInch;
constexpr int kLargestPage = 22 * kTwipsPerInch;
constexpr int kHalfPoint = kTwipsPerPoint / 2;
constexpr int kSmallestFont = kTwipsPerPoint;
constexpr int kLargestFont = 1000 * kTwipsPerPoint;
constexpr int kDefaultFont = 11 * kTwipsPerPoint;
/// In ems. Justified and monospaced text stays below it.
constexpr double kWideGap = 1.5;
/// In ems.
constexpr double kUsualLinePitch = 1.2;
/// How much wider than on the page a line may come out in another typeface.
constexpr double kSpareWidth = 0.2;

bool InRange(char32_t c, char32_t first, char32_t last)
{
    return c >= first && c <= last;
}

bool IsRightToLeft(char32_t c)
{
    return InRange(c, 0x0590, 0x08FF) || InRange(c, 0xFB1D, 0xFDFF) || InRange(c, 0xFE70, 0xFEFC);
}

/// Thai, Chinese and Japanese.
bool IsWrittenWithoutSpaces(char32_t c)
{
    return InRange(c, 0x0E00, 0x0E7F) || InRange(c, 0x2E80, 0x30FF) || InRange(c, 0x3400, 0x9FFF) ||
           InRange(c, 0xF900, 0xFAFF) || InRange(c, 0xFF00, 0xFF9F) || InRange(c, 0x20000, 0x3FFFF);
}

/// XML cannot hold most of these, and the other formats give them meanings of their own.
bool IsUnprintable(char32_t c)
{
    return c < 0x20 || InRange(c, 0x7F, 0x9F) || InRange(c, 0xFFFE, 0xFFFF);
}

std::wstring ReadableText(const WordRecord& word, const ParagraphRecord& paragraph)
{
    std::wstring text = word.text;
    std::erase_if(text, IsUnprintable);
    const auto first = static_cast<size_t>(word.firstPosition);
    if (first < paragraph.characters.size() && paragraph.characters[first].language == kHebrew)
        std::ranges::reverse(text);
    return text;
}

wchar_t CharacterBefore(const WordRecord& word, const ParagraphRecord& paragraph)
{
    const auto first = static_cast<size_t>(word.firstPosition);
    return first > 0 && first <= paragraph.text.size() ? paragraph.text[first - 1] : L'\0';
}

bool IsMostlyRightToLeft(std::wstring_view text)
{
    return std::ranges::count_if(text, IsRightToLeft) * 2 > std::ssize(text) - std::ranges::count(text, L' ');
}

LONG CentreY(const RECT& rect)
{
    return (rect.top + rect.bottom) / 2;
}

class PageBuilder {
public:
    explicit PageBuilder(const ExportPage& source)
    {
        const double natural = static_cast<double>(kTwipsPerInch) / (source.dpi > 0 ? source.dpi : ExportPage().dpi);
        m_twipsPerPixel =
            std::min(natural, static_cast<double>(kLargestPage) / std::max({source.width, source.height, 1}));
        m_shrinkage = m_twipsPerPixel / natural;
        m_page.width = std::max<int>(Twips(source.width), kSmallestPage);
        m_page.height = std::max<int>(Twips(source.height), kSmallestPage);
    }

    void Add(const BlockRecord& block)
    {
        const bool isSideways = block.text.rotation == Rotation::Clockwise ||
                                block.text.rotation == Rotation::CounterClockwise ||
                                block.text.kind == TextKind::Stacked;
        for (const ParagraphRecord& paragraph : block.text.paragraphs)
            Add(paragraph, isSideways);
        for (const BlockRecord& cell : block.cells)
            Add(cell);
    }

    Page Take() { return std::move(m_page); }

private:
    LONG Twips(LONG pixels) const
    {
        return static_cast<LONG>(std::lround(std::clamp<double>(pixels * m_twipsPerPixel, 0, kLargestPage)));
    }

    RECT Twips(const RECT& rect) const
    {
        return {Twips(rect.left), Twips(rect.top), Twips(rect.right), Twips(rect.bottom)};
    }

    void Add(const ParagraphRecord& record, bool isSideways)
    {
        Paragraph paragraph = {.fontSize = MedianFontSize(record), .isRightToLeft = IsMostlyRightToLeft(record.text)};
        paragraph.lines = SplitIntoLines(record, paragraph.fontSize);
        if (paragraph.lines.empty())
            return;
        Place(paragraph, isSideways);
        m_page.paragraphs.push_back(std::move(paragraph));
    }

    /// The recogniser's sizes waver from line to line, which is not worth copying.
    int MedianFontSize(const ParagraphRecord& record) const
    {
        std::vector<LONG> sizes;
        for (const CharRecord& character : record.characters)
            if (character.fontSize > 0)
                sizes.push_back(character.fontSize);
        if (sizes.empty())
            return kDefaultFont;
        const auto median = sizes.begin() + std::ssize(sizes) / 2;
        std::ranges::nth_element(sizes, median);
        const double size = std::clamp<double>(*median * m_shrinkage, kSmallestFont, kLargestFont);
        return static_cast<int>(std::lround(size / kHalfPoint)) * kHalfPoint;
    }

    std::vector<Line> SplitIntoLines(const ParagraphRecord& record, int fontSize) const
    {
        std::vector<Line> lines;
        for (const WordRecord& word : record.words) {
            const std::wstring text = ReadableText(word, record);
            if (text.empty())
                continue;
            const RECT box = Twips(word.rect);
            const wchar_t before = CharacterBefore(word, record);
            // In scripts without spaces only its place tells that a word begins a line.
            if (lines.empty() || before == L'\n' ||
                (before != L' ' && box.top >= lines.back().box.bottom && box.left < lines.back().box.right - fontSize))
                lines.emplace_back();

            Line& line = lines.back();
            const LONG gap = std::max(box.left - line.box.right, line.box.left - box.right);
            if (line.phrases.empty() || gap > kWideGap * fontSize)
                line.phrases.emplace_back();
            else if (before == L' ')
                line.phrases.back().text += L' ';

            Phrase& phrase = line.phrases.back();
            phrase.text += text;
            phrase.box = Union(phrase.box, box);
            line.box = Union(line.box, box);
        }
        return lines;
    }

    void Place(Paragraph& paragraph, bool isSideways) const
    {
        RECT ink = {};
        for (const Line& line : paragraph.lines)
            ink = Union(ink, line.box);

        const auto lineCount = static_cast<int>(paragraph.lines.size());
        const LONG firstY = CentreY(paragraph.lines.front().box);
        const LONG lastY = CentreY(paragraph.lines.back().box);
        paragraph.linePitch = lineCount > 1 && !isSideways
                                  ? std::max<int>((lastY - firstY) / (lineCount - 1), paragraph.fontSize)
                                  : static_cast<int>(paragraph.fontSize * kUsualLinePitch);

        // Sideways text is written level, from the corner where it stood.
        const LONG length = isSideways ? ink.bottom - ink.top : ink.right - ink.left;
        const LONG spare = static_cast<LONG>(length * kSpareWidth) + paragraph.fontSize;
        RECT& frame = paragraph.frame;
        frame.left = std::max<LONG>(paragraph.isRightToLeft ? ink.left - spare : ink.left, 0);
        frame.right = std::min<LONG>(ink.left + length + (paragraph.isRightToLeft ? 0 : spare), m_page.width);
        frame.right = std::max<LONG>(frame.right, frame.left + paragraph.fontSize);
        // Word processors put a line's extra height above its letters.
        frame.top = std::max<LONG>(ink.top - (paragraph.linePitch - paragraph.fontSize), 0);
        frame.bottom = frame.top + lineCount * paragraph.linePitch;
    }

    Page m_page;
    double m_twipsPerPixel = 0;
    double m_shrinkage = 1;
};

} // namespace

std::wstring Line::Text() const
{
    std::wstring text;
    for (const Phrase& phrase : phrases)
        text += (text.empty() ? L"" : L" ") + phrase.text;
    return text;
}

std::wstring Paragraph::FlowingText() const
{
    std::wstring text;
    for (const Line& line : lines) {
        const std::wstring next = line.Text();
        if (!text.empty() && !(IsWrittenWithoutSpaces(text.back()) && IsWrittenWithoutSpaces(next.front())))
            text += L' ';
        text += next;
    }
    return text;
}

int Page::Margin() const
{
    constexpr int kMarginsPerPage = 12;
    return std::min(width, height) / kMarginsPerPage;
}

Page MakePage(const ExportPage& source)
{
    PageBuilder builder(source);
    if (source.layout)
        for (const BlockRecord& block : source.layout->blocks)
            builder.Add(block);
    return builder.Take();
}

} // namespace engine::writers
