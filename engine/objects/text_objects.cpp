/*
 * Presents a TextRecord through the text interfaces, from the text to its paragraphs and on to
 * words, characters and recognition variants. The views read the shared record in place, so it
 * must stay unchanged while they are in use. Characters work differently from the rest: the caller
 * makes one parameter object with MakeCharParams and passes it to GetCharParams, which points it
 * at the wanted character.
 */
#include "engine/objects/text_objects.h"

#include "engine/objects/region.h"

namespace engine {
namespace {

class VariantView final : public RecordView<IRecognitionVariant, VariantRecord> {
public:
    using RecordView::RecordView;

    HRESULT get_Character(BSTR* text) override { return Answer(text, std::wstring_view(m_record->text)); }
    HRESULT get_Score(LONG* score) override { return Answer(score, m_record->score); }
};

// The one view here that can be moved to another record, so that a single object can serve a loop
// over many characters.
class CharParamsView final : public RecordView<ICharParams, CharRecord> {
public:
    using RecordView::RecordView;

    // Swaps the pointer and copies no fields. What the getters return from now on belongs to the
    // new character, and the hold on the previous record is dropped.
    void Show(std::shared_ptr<const CharRecord> character) { m_record = std::move(character); }

    HRESULT get_Left(LONG* left) override { return Answer(left, m_record->rect.left); }
    HRESULT get_Top(LONG* top) override { return Answer(top, m_record->rect.top); }
    HRESULT get_Right(LONG* right) override { return Answer(right, m_record->rect.right); }
    HRESULT get_Bottom(LONG* bottom) override { return Answer(bottom, m_record->rect.bottom); }
    HRESULT get_Baseline(LONG* baseline) override { return Answer(baseline, m_record->baseline); }
    HRESULT get_Language(LONG* language) override { return Answer(language, m_record->language); }
    HRESULT get_FontName(BSTR* name) override { return Answer(name, std::wstring_view(m_record->fontName)); }
    HRESULT get_FontSize(LONG* twips) override { return Answer(twips, m_record->fontSize); }
    HRESULT get_auxSizeValue(LONG* twips) override { return Answer(twips, m_record->auxSize); }
    HRESULT get_paramA(ULONG* value) override { return Answer(value, m_record->paramA); }
    HRESULT get_paramB(LONG* value) override { return Answer(value, m_record->paramB); }
    HRESULT get_IsBold(VARIANT_BOOL* bold) override { return Answer(bold, m_record->isBold); }
    HRESULT get_IsItalic(VARIANT_BOOL* italic) override { return Answer(italic, m_record->isItalic); }
    HRESULT get_thirdWordFlag(VARIANT_BOOL* flag) override { return Answer(flag, m_record->thirdWordFlag); }
    HRESULT get_IsRaised(VARIANT_BOOL* raised) override { return Answer(raised, m_record->isRaised); }
    HRESULT get_IsLowered(VARIANT_BOOL* lowered) override { return Answer(lowered, m_record->isLowered); }
    HRESULT get_upperCaseFlag(VARIANT_BOOL* flag) override { return Answer(flag, m_record->upperCaseFlag); }
    HRESULT get_doubtFlag(VARIANT_BOOL* flag) override { return Answer(flag, m_record->doubtFlag); }

    HRESULT get_Region(IRegion** region) override
    {
        // The region is optional and separate from the character's rectangle; without one the
        // caller gets null, not an empty region.
        return Answer(region,
                      [&] { return m_record->region ? Make<Region>(*m_record->region) : InterfacePtr<Region>(); });
    }

    HRESULT get_recognitionVariants(IRecognitionVariants** variants) override
    {
        using Variants = ListView<VariantView>;
        return Answer(variants, [&] {
            // Callers have to expect null here, unlike with words and paragraphs, whose lists are
            // handed out even when empty.
            return m_record->variants.empty() ? InterfacePtr<Variants>() : ViewOf<Variants>(m_record->variants);
        });
    }
};

class WordView final : public RecordView<IWord, WordRecord> {
public:
    using RecordView::RecordView;

    HRESULT get_Text(BSTR* text) override { return Answer(text, std::wstring_view(m_record->text)); }
    HRESULT get_FirstSymbolPosition(LONG* position) override { return Answer(position, m_record->firstPosition); }

    HRESULT get_Region(IRegion** region) override
    {
        // Region drops empty rectangles, so a word without an extent gets an empty region rather
        // than null.
        return Answer(region, [&] { return Make<Region>(m_record->rect); });
    }
};

// Reads the paragraph's own record, as the background is the only style value and is stored there.
class StyleView final : public RecordView<IParagraphStyle, ParagraphRecord> {
public:
    using RecordView::RecordView;

    HRESULT get_BackgroundColour(COLORREF* colour) override { return Answer(colour, m_record->background); }
};

class ParagraphView final : public RecordView<IParagraph, ParagraphRecord> {
public:
    using RecordView::RecordView;

    // Counts wchar_t units, the same units that index the characters, so a surrogate pair counts
    // as two.
    HRESULT get_Length(LONG* length) override { return Answer(length, m_record->text.size()); }
    HRESULT get_paragraphText(BSTR* text) override { return Answer(text, std::wstring_view(m_record->text)); }

    // Both ends are included. In "abcde", 1 to 3 gives "bcd"; a last position before the first is
    // raised to it, so 3 to 1 gives "d".
    HRESULT rangeText(LONG first, LONG last, BSTR* text) override
    {
        return Answer(text, [&] {
            const wchar_t* begin = &ElementAt(m_record->text, first);
            // The 1 is added to the address and not to the index, because the position after the
            // last character is not an element that could be looked up.
            return std::wstring_view(begin, &ElementAt(m_record->text, std::max(first, last)) + 1);
        });
    }

    // The params must be an object from MakeCharParams, since they are used as a CharParamsView.
    // The position indexes the characters, which match the text one for one.
    HRESULT GetCharParams(LONG position, ICharParams* params) override
    {
        // The braces build an aliasing shared_ptr: it points at one character but shares ownership
        // of the paragraph. The params therefore stay valid after the caller has released the
        // paragraph.
        return Call([&] { Own<CharParamsView>(params).Show({m_record, &ElementAt(m_record->characters, position)}); });
    }

    HRESULT get_Words(IWords** words) override
    {
        return Answer(words, [&] { return ViewOf<ListView<WordView>>(m_record->words); });
    }

    HRESULT get_paraStyle(IParagraphStyle** style) override
    {
        // Each call makes a new view, but all of them share this paragraph's record.
        return Answer(style, [&] { return Make<StyleView>(m_record); });
    }
};

// Kind and rotation are stored in the TextRecord itself, so this is a second view of the record
// that TextView shows.
class OrientationView final : public RecordView<ITextOrientation, TextRecord> {
public:
    using RecordView::RecordView;

    HRESULT get_Kind(TextKind* kind) override { return Answer(kind, m_record->kind); }
    HRESULT get_Rotation(Rotation* rotation) override { return Answer(rotation, m_record->rotation); }
};

class TextView final : public RecordView<IText, TextRecord> {
public:
    using RecordView::RecordView;

    HRESULT get_IsInverted(VARIANT_BOOL* inverted) override { return Answer(inverted, m_record->isInverted); }

    HRESULT get_textOrientation(ITextOrientation** orientation) override
    {
        return Answer(orientation, [&] { return Make<OrientationView>(m_record); });
    }

    HRESULT get_paragraphs(IParagraphs** paragraphs) override
    {
        return Answer(paragraphs, [&] { return ViewOf<ListView<ParagraphView>>(m_record->paragraphs); });
    }
};

} // namespace

// Starts on a default CharRecord, so the getters have something to read before the first
// GetCharParams. Until then the language is kEnglish and paramB is 1.
InterfacePtr<ICharParams> MakeCharParams()
{
    return Make<CharParamsView>(std::make_shared<CharRecord>());
}

// Shares ownership of the record with the caller. The pointer must not be null, as the getters
// read through it unchecked.
InterfacePtr<IText> MakeText(std::shared_ptr<const TextRecord> text)
{
    return Make<TextView>(std::move(text));
}

} // namespace engine
