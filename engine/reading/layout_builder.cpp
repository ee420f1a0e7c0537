#include "engine/reading/layout_builder.h"

#include "engine/imaging/tones.h"
#include "engine/objects/region.h"
#include "engine/reading/character_boxes.h"
#include "engine/reading/emphasis.h"
#include "engine/reading/languages.h"
#include "engine/reading/type_size.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr int kPointsPerInch = 72;
/// How far the ink of a word or rule may lie outside the rectangle that the recogniser gives it.
constexpr int kSearchMargin = 2;
/// Takes in a letter's soft edge, which would stay behind when the letter is painted out. It also gives the rectangle
/// of a solid letter some ground, by which the library tells light ink from dark.
constexpr int kCharacterMargin = 1;
/// Grounds that differ by more than this in a channel are not the same paper under another light.
constexpr int kGroundTolerance = 48;

/// The recogniser's line height runs from the descenders to the ascenders, which in most book faces is about an em.
constexpr double kEmsPerLineHeight = 1.0;

/// Lines whose ems differ by less than this share are taken to be set in one size.
constexpr double kSameSize = 0.04;

/// In twips, to the nearest half point, as type is sized.
LONG FontSizeOf(double pixelsPerEm, int dpi)
{
    constexpr int kHalfPoints = 2;
    const double halfPoints = std::round(pixelsPerEm * kPointsPerInch * kHalfPoints / dpi);
    return static_cast<LONG>(std::max(halfPoints, 1.0)) * kTwipsPerPoint / kHalfPoints;
}

struct FittedWord {
    std::wstring text;
    std::vector<CharRecord> characters;
    RECT rect = {};
    COLORREF ground = kWhite;
    bool isLightOnDark = false;
    /// The word's ink, black, and the boxes of its symbols in it, in the order of the symbols.
    Raster ink;
    std::vector<RECT> boxes;
};

/// The measure of emphasis knows the stems and slants of the alphabets, not those of other scripts or of text that
/// does not stand upright.
bool MayBeEmphasised(const FoundWord& word, const FoundBlock& block)
{
    constexpr wchar_t kFirstOtherScript = 0x0590;
    return block.rotation == Rotation::None && !block.isStacked &&
           std::ranges::all_of(word.symbols, [&](const std::wstring& symbol) {
               return std::ranges::all_of(symbol, [&](wchar_t c) { return c < kFirstOtherScript; });
           });
}

bool IsSameGround(COLORREF a, COLORREF b)
{
    return std::ranges::all_of(std::array{0, 8, 16}, [&](int shift) {
        return std::abs(static_cast<BYTE>(a >> shift) - static_cast<BYTE>(b >> shift)) <= kGroundTolerance;
    });
}

bool ContinuesIdeographs(const FoundWord& run, const FoundWord& word)
{
    const auto oneCharacter = static_cast<int>(word.lineHeight);
    return !word.startsLine && IsIdeographic(run.symbols.back().back()) &&
           IsIdeographic(word.symbols.front().front()) &&
           !IsEmpty(Intersection(Grown(run.rect, oneCharacter), word.rect));
}

/// In scripts without spaces the recogniser puts the edges of its words anywhere, often through a character. Making
/// one word of each run leaves only its two ends to chance.
std::vector<FoundWord> WithIdeographsJoined(const std::vector<FoundWord>& words)
{
    std::vector<FoundWord> joined;
    for (const FoundWord& word : words) {
        if (joined.empty() || !ContinuesIdeographs(joined.back(), word)) {
            joined.push_back(word);
            continue;
        }
        FoundWord& run = joined.back();
        const auto scoreSum = run.score * std::ssize(run.symbols) + word.score * std::ssize(word.symbols);
        run.symbols.insert(run.symbols.end(), word.symbols.begin(), word.symbols.end());
        run.score = static_cast<LONG>(scoreSum / std::ssize(run.symbols));
        run.rect = Union(run.rect, word.rect);
    }
    return joined;
}

void AppendWord(ParagraphRecord& paragraph, FittedWord word, bool startsLine)
{
    if (!paragraph.text.empty() &&
        (startsLine || !IsIdeographic(paragraph.text.back()) || !IsIdeographic(word.text.front()))) {
        // The library cuts a word where the size changes, and counts the blank to the word before it.
        const CharRecord& previous = paragraph.characters.back();
        CharRecord blank{.baseline = previous.baseline,
                         .language = previous.language,
                         .fontSize = previous.fontSize,
                         .isBold = previous.isBold,
                         .isItalic = previous.isItalic};
        paragraph.text += startsLine ? L'\n' : L' ';
        paragraph.characters.push_back(std::move(blank));
    }
    paragraph.words.push_back({word.text, static_cast<LONG>(paragraph.text.size()), word.rect});
    paragraph.text += word.text;
    std::ranges::move(word.characters, std::back_inserter(paragraph.characters));
}

class LayoutBuilder {
public:
    LayoutBuilder(Raster page, Raster tones, const Raster& pageInk, int dpi)
        : m_page(std::move(page)), m_tones(std::move(tones)),
          m_dpi(dpi), m_result{{}, Raster(pixCopy(nullptr, pageInk))}
    {}

    PageLayout Build(const Findings& findings) &&
    {
        for (const FoundBlock& block : findings) {
            const RECT rect = Intersection(block.rect, m_page.Bounds());
            if (block.kind == FoundBlock::Kind::Text)
                AddText(block, block.words, m_result.layout.blocks);
            else if (block.kind == FoundBlock::Kind::Table)
                AddTable(block);
            else if (block.kind == FoundBlock::Kind::Rule)
                AddRule(rect);
            else if (!IsEmpty(rect))
                m_result.layout.blocks.push_back({BlockType::Picture, rect});
        }
        return std::move(m_result);
    }

private:
    /// A block has one polarity and a paragraph one ground, so where either changes a new one begins.
    void AddText(const FoundBlock& found, const std::vector<FoundWord>& text, std::vector<BlockRecord>& blocks)
    {
        std::vector<FoundWord> foundWords = WithIdeographsJoined(text);
        std::erase_if(foundWords,
                      [&](const FoundWord& word) { return IsEmpty(Intersection(word.rect, m_page.Bounds())); });
        std::vector<FittedWord> words;
        words.reserve(foundWords.size());
        for (const FoundWord& foundWord : foundWords)
            words.push_back(Fit(foundWord, found));
        SetTypeOfLines(foundWords, words, found);

        BlockRecord* block = nullptr;
        for (size_t index = 0; index < words.size(); ++index) {
            const FoundWord& foundWord = foundWords[index];
            FittedWord& word = words[index];
            if (!block || block->text.isInverted != word.isLightOnDark) {
                block = &blocks.emplace_back();
                block->text = {
                    {}, word.isLightOnDark, found.isStacked ? TextKind::Stacked : TextKind::Lines, found.rotation};
            }
            auto& paragraphs = block->text.paragraphs;
            if (paragraphs.empty() || foundWord.startsParagraph ||
                !IsSameGround(paragraphs.back().background, word.ground))
                paragraphs.push_back({.background = word.ground});
            block->rect = Union(block->rect, word.rect);
            AppendWord(paragraphs.back(), std::move(word), foundWord.startsLine);
        }
    }

    /// The words of a line share one size, which its letters tell better than the recogniser's line height; the
    /// weight and slant of each word are measured against it.
    void SetTypeOfLines(const std::vector<FoundWord>& found, std::vector<FittedWord>& words,
                        const FoundBlock& block) const
    {
        for (const TypeOfLine& line : SizesOfLines(found, words, block)) {
            const LONG fontSize = FontSizeOf(line.pixelsPerEm, m_dpi);
            for (size_t index = line.first; index < line.end; ++index) {
                FittedWord& word = words[index];
                const Emphasis emphasis = MayBeEmphasised(found[index], block)
                                              ? MeasureEmphasis(word.ink, BoundingRect(word.boxes), line.pixelsPerEm)
                                              : Emphasis{};
                for (CharRecord& character : word.characters) {
                    character.fontSize = fontSize;
                    character.isBold = emphasis.isBold;
                    character.isItalic = emphasis.isItalic;
                }
            }
        }
    }

    struct TypeOfLine {
        size_t first;
        size_t end;
        EmSamples samples;
        double pixelsPerEm;
    };

    /// Neighbouring lines whose sizes agree share their samples, which tell the size more finely than one line's.
    static std::vector<TypeOfLine> SizesOfLines(const std::vector<FoundWord>& found,
                                                const std::vector<FittedWord>& words, const FoundBlock& block)
    {
        const bool isVertical =
            block.isStacked || block.rotation == Rotation::Clockwise || block.rotation == Rotation::CounterClockwise;
        std::vector<TypeOfLine> lines;
        for (size_t first = 0, end = 0; first < words.size(); first = end) {
            EmSamples samples;
            for (end = first; end < words.size() && (end == first || !found[end].startsLine); ++end)
                samples.Add(found[end].symbols, words[end].boxes, isVertical);
            const double pixelsPerEm = samples.Em(found[first].lineHeight * kEmsPerLineHeight);
            lines.push_back({first, end, std::move(samples), pixelsPerEm});
        }
        for (size_t first = 0, end = 0; first < lines.size(); first = end) {
            EmSamples pooled = lines[first].samples;
            double pixelsPerEm = lines[first].pixelsPerEm;
            for (end = first + 1;
                 end < lines.size() && std::abs(lines[end].pixelsPerEm - pixelsPerEm) <= kSameSize * pixelsPerEm;
                 ++end) {
                pooled.Add(lines[end].samples);
                pixelsPerEm = pooled.Em(pixelsPerEm);
            }
            for (size_t index = first; index < end; ++index)
                lines[index].pixelsPerEm = pixelsPerEm;
        }
        return lines;
    }

    FittedWord Fit(const FoundWord& found, const FoundBlock& block)
    {
        const RECT window = Intersection(Grown(found.rect, kSearchMargin), m_page.Bounds());
        FittedWord word;
        word.ground = GroundColour(m_page, found.rect);
        const Patch patch = SeparateInk(m_tones, window, GroundColour(m_tones, found.rect));
        word.isLightOnDark = patch.isLightOnDark;
        pixRasterop(m_result.ink, window.left, window.top, patch.ink.Width(), patch.ink.Height(), PIX_SRC, patch.ink, 0,
                    0);

        word.ink = patch.ink;
        word.boxes = BoxesInReadingOrder(patch.ink, found, block);
        const std::vector<RECT>& boxes = word.boxes;
        // The library reverses whatever is marked as Hebrew, so numbers among Hebrew words must not be.
        const LONG language = found.language == kHebrew && !found.isRightToLeft ? kEnglish : found.language;
        for (size_t index = 0; index < boxes.size(); ++index) {
            const RECT box = Grown(Moved(boxes[index], window.left, window.top), kCharacterMargin);
            const RECT rect = Intersection(box, window);
            word.rect = Union(word.rect, rect);
            word.text += found.symbols[index];
            for (const wchar_t c : found.symbols[index])
                word.characters.push_back({.rect = rect,
                                           .baseline = found.baseline,
                                           .variants = {{std::wstring(1, c), found.score}},
                                           .language = language});
        }
        if (language == kHebrew) {
            std::ranges::reverse(word.text);
            std::ranges::reverse(word.characters);
        }
        return word;
    }

    static std::vector<RECT> BoxesInReadingOrder(const Raster& ink, const FoundWord& word, const FoundBlock& block)
    {
        const bool runsUp = block.rotation == Rotation::CounterClockwise;
        const bool isVertical = block.isStacked || runsUp || block.rotation == Rotation::Clockwise;
        if (word.isRightToLeft == (runsUp || block.rotation == Rotation::UpsideDown))
            return FitCharacterBoxes(ink, word.symbols, isVertical);
        std::vector<RECT> boxes =
            FitCharacterBoxes(ink, std::vector(word.symbols.rbegin(), word.symbols.rend()), isVertical);
        std::ranges::reverse(boxes);
        return boxes;
    }

    /// A cell holds one text block, whose polarity is that of its first words.
    void AddTable(const FoundBlock& found)
    {
        BlockRecord table{.type = BlockType::Table, .rect = Intersection(found.rect, m_page.Bounds())};
        for (const FoundCell& cell : found.cells) {
            std::vector<BlockRecord> parts;
            AddText(found, cell.words, parts);
            BlockRecord& record = table.cells.emplace_back(
                BlockRecord{.type = BlockType::Text, .rect = cell.rect, .row = cell.row, .column = cell.column});
            for (BlockRecord& part : parts) {
                record.text.isInverted = parts.front().text.isInverted;
                std::ranges::move(part.text.paragraphs, std::back_inserter(record.text.paragraphs));
            }
        }
        for (const RECT& rule : found.rules)
            if (const std::optional<BlockRecord> separator = RuleAt(rule))
                table.separators.push_back(separator->separators.front());
        m_result.layout.blocks.push_back(std::move(table));
    }

    void AddRule(const RECT& found)
    {
        if (std::optional<BlockRecord> separator = RuleAt(found))
            m_result.layout.separatorBlocks.push_back(std::move(*separator));
    }

    /// The rule as its ink has it.
    std::optional<BlockRecord> RuleAt(const RECT& found) const
    {
        const RECT rect = InkBounds(m_result.ink, Grown(found, kSearchMargin));
        if (IsEmpty(rect))
            return {};
        const LONG width = rect.right - rect.left;
        const LONG height = rect.bottom - rect.top;
        const LONG middleX = rect.left + width / 2;
        const LONG middleY = rect.top + height / 2;
        const RECT ends = width >= height ? RECT{rect.left, middleY, rect.right, middleY}
                                          : RECT{middleX, rect.top, middleX, rect.bottom};
        // The rectangle of a rule that is not quite level is thicker than the rule.
        l_int32 area = 0;
        pixCountPixels(m_result.ink.Clipped(rect), &area, nullptr);
        const LONG length = std::max(width, height);
        const LONG thickness = std::max<LONG>((area + length / 2) / length, 1);
        return BlockRecord{.type = BlockType::Separator, .rect = rect, .separators = {{ends, thickness}}};
    }

    Raster m_page;
    Raster m_tones;
    int m_dpi;
    PageLayout m_result;
};

} // namespace

PageLayout BuildLayout(const Findings& findings, const Raster& page, const Raster& tones, const Raster& pageInk,
                       int dpi)
{
    return LayoutBuilder(page, tones, pageInk, dpi).Build(findings);
}

} // namespace engine
