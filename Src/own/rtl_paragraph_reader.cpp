/*
 * Turns a paragraph's text into words, token by token, and appends them to the current page.
 * TokenReader cuts the text, gathers the scores and extents of a token's characters, then builds
 * the word from these and from the engine's character parameters, sampling its colour and painting
 * it out where the extract mode asks. One working record serves the whole paragraph and is copied
 * into the results. Brackets are mirrored last, over pairs of finished words, because a word's
 * neighbour decides too.
 */
#include "Src/own/rtl_paragraph_reader.h"

#include "Src/own/failure_log.h"
#include "Src/own/rectangles.h"
#include "Src/own/text_tables.h"
#include "Src/own/word_attributes.h"

#include <array>
#include <cwctype>
#include <set>

namespace own {
namespace {

/// How the engine writes a hyphen at the end of a line.
constexpr wchar_t kNotSign = 0x00AC;
constexpr uint8_t kThirdWordFlag = 0x20;
/// A smaller word is sampled with a margin, to take in some of its background.
constexpr int kLeastSampleArea = 81;
constexpr int kSampleMargin = 2;
constexpr std::ptrdiff_t kMirrorWindow = 2;

int ScoreOf(ICharParams* charParams)
{
    std::wstring unusedText;
    // A result below 0 counts as 0 and pulls the token's average down instead of being left out.
    return std::max(MatchCharacterVariant(charParams, unusedText, L""), 0);
}

/// What is gathered from the characters of one token.
struct Token {
    // Holds one entry per character, while extents skips those without a size, so an index into
    // one does not fit the other.
    std::vector<int> scores;
    /// Of the characters that have a width and a height.
    std::vector<RECT> extents;
    std::set<std::array<LONG, 4>> doubtfulRects;
    size_t counter = 0;
};

class TokenReader {
public:
    TokenReader(const ReadContext& context, IParagraph& paragraph, IImageDocument* imageDoc, int scoreLimit,
                const TextBlockTraits& traits)
        : m_context(context), m_paragraph(paragraph), m_imageDoc(imageDoc), m_scoreLimit(scoreLimit), m_traits(traits)
    {}

    void ReadTokens()
    {
        m_pageRegion = MakeRegion(m_context.results.PageImageRect());
        const std::wstring text = ReadText(&m_paragraph, &IParagraph::get_paragraphText);
        // One object is refilled for every character of the tokens, which is why SplitOffInitial
        // creates another for its own use.
        m_charParams = Take(pEngine, &IEngine::CreateCharParams);
        if (!m_charParams)
            return;
        // The tokens are views into text, so the distance between the two starts is the position
        // that GetCharParams needs: in "ab 12" the token "12" starts at 3.
        for (const std::wstring_view token : Tokenize(text))
            if (HasWordCharacter(token))
                ReadToken(std::wstring(token), static_cast<LONG>(token.data() - text.data()));
    }

private:
    void ReadToken(std::wstring text, LONG start)
    {
        if (text.back() == kNotSign)
            text.back() = L'-';
        m_token = {};
        std::array<LONG, 2> openingSizes = {kNoFontSize, kNoFontSize};
        for (LONG position = start; position < start + std::ssize(text); ++position) {
            m_paragraph.GetCharParams(position, m_charParams);
            // Positions count from the start of the paragraph, so both sizes are found just for a
            // first token of two or more characters. Sizes 480 and 240 at the start of "Once" give
            // the words "O" and "nce".
            if (position < std::ssize(openingSizes))
                openingSizes[position] = Read(m_charParams, &ICharParams::get_FontSize, kNoFontSize);
            ReadCharacterVariants(m_charParams);
        }

        const auto [first, second] = openingSizes;
        if (first != kNoFontSize && second != kNoFontSize && first != second)
            SplitOffInitial(text);
        // After the loop m_charParams describes the token's last character, so the font, flags and
        // language of the word are that character's.
        BuildTokenWords(m_charParams, false, text);
    }

    /// A paragraph's first character in a size of its own is a word of its own.
    void SplitOffInitial(std::wstring& text)
    {
        const auto initialParams = Take(pEngine, &IEngine::CreateCharParams);
        m_paragraph.GetCharParams(0, initialParams);
        BuildTokenWords(initialParams, true, text.substr(0, 1));
        text.erase(0, 1);
        if (!m_token.extents.empty())
            m_token.extents.erase(m_token.extents.begin());
    }

    void ReadCharacterVariants(ICharParams* charParams)
    {
        const int score = m_token.scores.emplace_back(ScoreOf(charParams));
        const RECT rect = ReadEdges(charParams);
        if (rect.left == rect.right || rect.top == rect.bottom)
            return;
        m_token.extents.push_back(rect);
        ApplyCharacterFlags(charParams, rect, score);
    }

    /// This acts on the working record before the token's text is put there, so it changes no stored word.
    void ApplyCharacterFlags(ICharParams* charParams, const RECT& rect, int score)
    {
        if (ReadFlag(charParams, &ICharParams::get_upperCaseFlag))
            for (wchar_t& c : m_word.text)
                c = static_cast<wchar_t>(std::towupper(c));
        if (ReadFlag(charParams, &ICharParams::get_doubtFlag) && score < m_scoreLimit) {
            const bool isRepeat = !m_token.doubtfulRects.insert({rect.left, rect.top, rect.right, rect.bottom}).second;
            if (isRepeat && m_token.counter < m_word.text.size())
                m_word.text.erase(m_token.counter, 1);
        }
        ++m_token.counter;
    }

    /// `single` makes the word of the one character in `charParams`, not of the token.
    void BuildTokenWords(ICharParams* charParams, bool single, const std::wstring& text)
    {
        // Without a sized character there is no box to place a word by, so the token is dropped.
        if (m_token.extents.empty())
            return;
        // Set before ReadWordAttributes, which reverses the text of a Hebrew word; the charset
        // follows that call because it needs the language.
        m_word.text = text;
        ReadWordAttributes(charParams, m_word);
        m_word.charset = CharsetOfLanguage(m_word.language);
        m_word.auxSize = TwipsToPoints(Read(charParams, &ICharParams::get_auxSizeValue));
        // Added after ReadWordAttributes, which assigns the flags afresh and would wipe the bit.
        if (ReadFlag(charParams, &ICharParams::get_thirdWordFlag))
            m_word.flags |= kThirdWordFlag;

        m_word.rect = single ? ReadEdges(charParams) : BoundingBox(m_token.extents);
        m_word.uncertain = single ? IsUncertain(std::array{ScoreOf(charParams)}) : IsUncertain(m_token.scores);
        // A word of 8 by 10 has area 80 and is sampled as 12 by 14; one of 9 by 9 reaches 81 and
        // gets no margin.
        const int margin = RectArea(m_word.rect) < kLeastSampleArea ? kSampleMargin : 0;
        m_word.color = SampleColour(m_imageDoc, Grown(m_word.rect, margin, margin), m_traits.isInverted, kBlack);
        m_word.textTypeFlag = m_traits.textTypeFlag;

        // Uses the colour and certainty found above, and a throw while painting keeps the word out
        // of the results.
        if (LiesInside(m_pageRegion, m_word.rect))
            PaintOutWord();
        m_context.results.m_current.words.push_back(m_word);
    }

    void PaintOutWord() const
    {
        InterfacePtr<IRegion> region;
        CHECK_HRESULT(L"pEngine->CreateRegion(&pRegion)", pEngine->CreateRegion(&region));
        if (m_context.options.m_extractMode.PaintsWord(m_word.uncertain))
            PaintOut(*m_context.engine.m_pPaintModify, region, m_word.rect, m_word.color);
    }

    const ReadContext& m_context;
    IParagraph& m_paragraph;
    IImageDocument* m_imageDoc;
    int m_scoreLimit;
    const TextBlockTraits& m_traits;

    InterfacePtr<IRegion> m_pageRegion;
    InterfacePtr<ICharParams> m_charParams;
    Token m_token;
    /// The working record, which is not reset between tokens.
    WordInfo m_word;
};

} // namespace

bool ReadParagraphWordsRtl(const ReadContext& context, IParagraph& paragraph, IImageDocument* imageDoc, int scoreLimit,
                           const TextBlockTraits& traits)
{
    return Guarded(false, [&] {
        if (!context.options.ReportStage(Stage::Poll))
            return false;
        std::vector<WordInfo>& words = context.results.m_current.words;
        // A count instead of an iterator, since push_back may move the vector's storage.
        const auto earlierWords = std::ssize(words);
        TokenReader(context, paragraph, imageDoc, scoreLimit, traits).ReadTokens();
        if (context.options.m_languages.find(L"Arabic") != std::wstring::npos)
            ForEachWordWindow(words.begin() + earlierWords, words.end(), kMirrorWindow, MirrorBrackets);
        return true;
    });
}

bool HasArabicRecord(WordIterator first, WordIterator last)
{
    return std::any_of(first, last, [](const WordInfo& word) { return word.language == kArabic; });
}

void MirrorBrackets(WordIterator first, WordIterator last)
{
    if (!HasArabicRecord(first, last))
        return;
    for (auto word = first; word != last; ++word) {
        // The windows overlap by one word. In a run of three with an Arabic middle word, that word
        // is in both windows, and without this test its "(" would become ")" and then "(" again.
        if (std::exchange(word->mirrored, true))
            continue;
        for (wchar_t& c : word->text)
            if (const auto pair = g_mirrorPairs->find(static_cast<uint32_t>(c)); pair != g_mirrorPairs->end())
                c = pair->second;
    }
}

} // namespace own
