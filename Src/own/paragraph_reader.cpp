#include "Src/own/paragraph_reader.h"

#include "Src/own/failure_log.h"
#include "Src/own/glyph_pass.h"
#include "Src/own/page_image.h"
#include "Src/own/paragraph_words.h"
#include "Src/own/pixel_probes.h"
#include "Src/own/rectangles.h"
#include "Src/own/text_tables.h"
#include "Src/own/word_attributes.h"

#include <array>
#include <optional>

namespace own {
namespace {

struct Pixel {
    int x = -1;
    int y = -1;
};

bool IsWorthReading(std::wstring_view text, bool isCjk)
{
    return !text.empty() && (IsSymbolRangeChar(text.front()) ? isCjk : HasWordCharacter(text));
}

RECT CharacterBox(const std::vector<CharInfo>& chars)
{
    RECT box = chars.front().rect;
    for (const CharInfo& character : chars)
        box = BoundingBox(std::array{box, character.rect});
    return box;
}

LONG BaselineOffset(const RECT& rect, LONG baseline, const TextBlockTraits& traits)
{
    if (traits.textTypeFlag)
        return 0;
    const bool crossesRect = rect.left <= baseline && baseline <= rect.right;
    switch (traits.rotation) {
    case Rotation::Unknown:
    case Rotation::None:
    case Rotation::UpsideDown:
        return WrappingDifference(rect.bottom, baseline);
    case Rotation::CounterClockwise:
        return crossesRect ? WrappingDifference(baseline, rect.left) : 0;
    case Rotation::Clockwise:
        return crossesRect ? WrappingDifference(rect.right, baseline) : 0;
    }
    return 0;
}

/// The reading of one paragraph.
class ParagraphContext {
public:
    ParagraphContext(const ReadContext& context, PageContext& page, const TextBlockTraits& traits,
                     IParagraph& paragraph)
        : m_context(context), m_mode(context.options.m_extractMode), m_page(page), m_traits(traits),
          m_paragraph(paragraph), m_outliner(page.pool, context.results.m_lastPage)
    {}

    void ReadWords()
    {
        m_pageRegion = MakeRegion(m_context.results.PageImageRect());
        CHECK_HRESULT(L"pEngine->CreateCharParams(&CharParams)", pEngine->CreateCharParams(&m_charParams));
        if (!m_charParams)
            return;
        m_paraColour = Read(Take(&m_paragraph, &IParagraph::get_paraStyle), &IParagraphStyle::get_BackgroundColour);
        m_colourImage = TakeImage(m_page.imageDoc, ReadColourType(m_page.imageDoc));
        std::exception_ptr failure;
        try {
            ForEachEngineWord(m_paragraph,
                              [this](IWord& word, PositionRange positions) { ReadEngineWord(word, positions); });
        } catch (...) {
            failure = std::current_exception();
        }
        // A glyph that cannot be outlined ends the paragraph at its word, however far the reading went on meanwhile.
        if (std::exception_ptr outlining = m_outliner.Finish(m_context.results.m_current.words))
            failure = std::move(outlining);
        if (failure)
            std::rethrow_exception(failure);
    }

private:
    void ReadEngineWord(IWord& word, PositionRange positions)
    {
        platform::Bstr text;
        CHECK_HRESULT(L"Word->get_Text(&wsText)", word.get_Text(&text));
        if (!IsWorthReading(text.View(), m_page.isCjk) || !ReadWordRegion(word))
            return;

        if (positions.first == 0 && positions.end == 0) {
            CHECK_HRESULT(L"pPara->GetCharParams(0, CharParams)", m_paragraph.GetCharParams(0, m_charParams));
            ReadCharacter(text.View().substr(0, 1));
        } else {
            ReadCharacters(text.View(), positions);
        }

        // What is left of the word takes the attributes of its first character.
        CHECK_HRESULT(L"pPara->GetCharParams(SymbolPositionsCarretValue, CharParams)",
                      m_paragraph.GetCharParams(positions.first, m_charParams));
        FinishWord();
        m_scores.clear();
    }

    bool ReadWordRegion(IWord& word)
    {
        InterfacePtr<IRectangle> bounds;
        CHECK_HRESULT(L"Word->get_Region(&pRegion)", word.get_Region(&m_pRegion));
        if (m_pRegion)
            CHECK_HRESULT(L"pRegion->get_BoundingRectangle(&frRec)", m_pRegion->get_BoundingRectangle(&bounds));
        if (!bounds)
            return false;
        CHECK_HRESULT(L"frRec->get_Left(&wordRect.left)", bounds->get_Left(&m_wordRect.left));
        CHECK_HRESULT(L"frRec->get_Right(&wordRect.right)", bounds->get_Right(&m_wordRect.right));
        CHECK_HRESULT(L"frRec->get_Top(&wordRect.top)", bounds->get_Top(&m_wordRect.top));
        CHECK_HRESULT(L"frRec->get_Bottom(&wordRect.bottom)", bounds->get_Bottom(&m_wordRect.bottom));
        return true;
    }

    void ReadCharacters(std::wstring_view text, PositionRange positions)
    {
        const auto nextCharParams = Take(pEngine, &IEngine::CreateCharParams);
        LONG size = kNoFontSize;
        LONG nextSize = kNoFontSize;
        for (LONG position = positions.first; position < positions.end; ++position) {
            CHECK_HRESULT(L"pPara->GetCharParams(i, CharParams)", m_paragraph.GetCharParams(position, m_charParams));
            ReadCharacter(text.substr(0, 1));
            text.remove_prefix(text.empty() ? 0 : 1);
            size = Read(m_charParams, &ICharParams::get_FontSize, size);

            bool nextIsShifted = false;
            if (nextCharParams && position + 1 < positions.end) {
                CHECK_HRESULT(L"pPara->GetCharParams(i+1, pNextCharParams)",
                              m_paragraph.GetCharParams(position + 1, nextCharParams));
                nextSize = Read(nextCharParams, &ICharParams::get_FontSize, nextSize);
                nextIsShifted = ReadFlag(nextCharParams, &ICharParams::get_IsRaised) ||
                                ReadFlag(nextCharParams, &ICharParams::get_IsLowered);
            }
            const bool sizeChanges = size != kNoFontSize && nextSize != kNoFontSize && size != nextSize;
            if (sizeChanges || nextIsShifted || m_traits.textTypeFlag)
                FinishWord();
        }
    }

    /// Adds the character in m_charParams to the word, unless it is a symbol or lies outside the word.
    void ReadCharacter(std::wstring_view expected)
    {
        std::wstring text;
        const int score = MatchCharacterVariant(m_charParams, text, expected);
        if (score == kNoScore || text.empty())
            return;
        m_charRect = ReadEdges(m_charParams.Get());
        if (IsSymbolRangeChar(text.front())) {
            m_pRegion->applySymbolRect(m_charRect.left, m_charRect.top, m_charRect.right, m_charRect.bottom);
            return;
        }
        if (!IntersectRect(m_charRect, m_wordRect))
            return;

        m_scores.push_back(score);
        m_word.text += text;
        m_word.chars.push_back({std::move(text), m_charRect});
        if (m_mode.WantsOutlines())
            RenderGlyph();
    }

    /// Every character of the word gets a job, so that glyph j is the glyph of character j. One that the engine
    /// cannot render has no bitmap, and its glyph no points.
    void RenderGlyph()
    {
        std::optional<Pixel> ground;
        LentBitmap bitmap(ClipCharacter(ground));
        if (ground && bitmap.Get() && IsBlackPixel(bitmap.Get(), ground->x, ground->y))
            m_keepBits = true;
        const LONG baseline = Read(m_charParams, &ICharParams::get_Baseline);
        m_jobs.push_back({std::move(bitmap), BaselineOffset(m_charRect, baseline, m_traits), m_keepBits});
    }

    /// The character in m_charParams cut from the black-and-white page, or null. Where the letter's ground had to be
    /// looked for, `ground` receives a pixel of it.
    InterfacePtr<IImageHandle> ClipCharacter(std::optional<Pixel>& ground)
    {
        IImageModification& clip = *m_context.engine.m_pClipModify;
        clip.clearClipRegions();
        clip.clearPaintRegions();
        const auto ownRegion = Take(m_charParams, &ICharParams::get_Region);
        const auto charRegion = ownRegion ? ownRegion : MakeRegion(m_charRect);
        if (!charRegion)
            return {};

        const bool onWhite = m_paraColour == kWhite;
        if (!onWhite && ownRegion) {
            m_keepBits = false;
            clip.clearPaintRegions();
            clip.AddPaintRegion(charRegion, kBlack);
        }
        clip.AddClipRegion(charRegion);
        if (!onWhite && !ownRegion)
            ground = FindGroundPixel();
        return RenderClip(m_page.bwImage);
    }

    /// A pixel of the clipped character that has the paragraph's colour: it tells which bits are not the letter.
    std::optional<Pixel> FindGroundPixel() const
    {
        const LentBitmap probe(RenderClip(m_colourImage));
        Pixel pixel;
        if (probe.Get() && FindColorPixel(probe.Get(), m_paraColour, pixel.x, pixel.y))
            return pixel;
        return std::nullopt;
    }

    InterfacePtr<IImageHandle> RenderClip(IImage* image) const
    {
        InterfacePtr<IImageHandle> handle;
        Tell(image, &IImage::renderToHandle, m_context.engine.m_pClipModify, &handle);
        return handle;
    }

    /// Completes the characters read so far as a word, with the attributes in m_charParams.
    void FinishWord()
    {
        if (m_word.chars.empty())
            return;
        m_word.rect = CharacterBox(m_word.chars);
        ReadWordAttributes(m_charParams, m_word);
        m_word.paramB = Read(m_charParams, &ICharParams::get_paramB, 1);
        if (m_mode.IsWordsOnly())
            m_word.charset = CharsetOfLanguage(m_word.language);
        m_word.uncertain = IsUncertain(m_scores);
        if (m_paraColour == kNoColour)
            m_paraColour = SampleColour(m_page.imageDoc, m_word.rect, m_traits.isInverted, kNoColour);
        m_word.color = m_paraColour;
        m_word.textTypeFlag = m_traits.textTypeFlag;
        m_word.rotation = static_cast<uint32_t>(m_traits.rotation);

        if (m_mode.PaintsWholeWords()) {
            PaintOutWord();
        } else if (m_mode.WantsOutlines()) {
            for (const CharInfo& character : m_word.chars)
                PaintOut(*m_context.engine.m_pPaintModify, m_pRegion, character.rect, m_paraColour);
            m_outliner.Start(m_jobs, m_context.results.m_current.words.size());
        }

        m_context.results.m_current.words.push_back(std::move(m_word));
        // Only paramA can show through to the next word: it stays when the engine gives none.
        m_word = {};
        m_word.paramA = m_context.results.m_current.words.back().paramA;
    }

    void PaintOutWord()
    {
        constexpr LONG kMarginsPerCharacter = 10;
        const RECT area =
            Grown(m_word.rect, WrappingDifference(m_charRect.right, m_charRect.left) / kMarginsPerCharacter,
                  WrappingDifference(m_charRect.bottom, m_charRect.top) / kMarginsPerCharacter);
        if (LiesInside(m_pageRegion, area) && m_mode.PaintsWord(m_word.uncertain))
            PaintOut(*m_context.engine.m_pPaintModify, m_pRegion, area, m_paraColour);
    }

    const ReadContext& m_context;
    const ExtractMode m_mode;
    PageContext& m_page;
    const TextBlockTraits& m_traits;
    IParagraph& m_paragraph;

    InterfacePtr<IRegion> m_pageRegion;
    InterfacePtr<IImage> m_colourImage;
    /// The background. A paragraph without one takes what is found behind its first word.
    COLORREF m_paraColour = kBlack;
    /// Once a glyph was found to be light on dark, the later ones of the paragraph are taken to be so too.
    bool m_keepBits = false;

    /// The engine word being read; the scores run over all of its pieces.
    InterfacePtr<IRegion> m_pRegion;
    RECT m_wordRect = {};
    std::vector<int> m_scores;

    /// The piece being built.
    WordInfo m_word;
    std::vector<GlyphJob> m_jobs;
    GlyphOutliner m_outliner;

    /// The character read last.
    InterfacePtr<ICharParams> m_charParams;
    RECT m_charRect = {};
};

} // namespace

bool ReadParagraphWords(const ReadContext& context, PageContext& page, const TextBlockTraits& traits,
                        IParagraph& paragraph)
{
    return Guarded([&] { ParagraphContext(context, page, traits, paragraph).ReadWords(); });
}

} // namespace own
