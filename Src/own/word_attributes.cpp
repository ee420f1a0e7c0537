/*
 * Turns the engine's answers about one character into the fields of a word, and samples, tests and
 * paints areas of the page image. Several values start from a fallback that stands when the engine
 * gives none. ReadWordAttributes expects the word's text to be in place and sets the language that
 * CharsetOfLanguage needs.
 */
#include "Src/own/word_attributes.h"

#include "Src/own/engine_objects.h"
#include "Src/own/failure_log.h"
#include "Src/own/text_tables.h"

#include <algorithm>
#include <numeric>

namespace own {
namespace {

constexpr int kCertainScore = 60;
constexpr uint8_t kBoldFlag = 0x80;
constexpr uint8_t kItalicFlag = 0x40;

bool Spells(IRecognitionVariant& variant, std::wstring_view expected)
{
    platform::Bstr text;
    CHECK_HRESULT(L"pCharRecognitionVar->get_Character(&wsText)", variant.get_Character(&text));
    return text.View() == expected;
}

} // namespace

int MatchCharacterVariant(ICharParams* charParams, std::wstring& text, std::wstring_view expected)
{
    return Guarded(kNoScore, [&] {
        const auto variants = Take(charParams, &ICharParams::get_recognitionVariants);
        if (!variants)
            return kNoScore;
        // An unreadable count is taken as 1, so the first variant is still tried.
        const LONG count = Read(variants, &IRecognitionVariants::get_Count, 1);
        int score = 0;
        for (LONG index = 0; index < count; ++index) {
            InterfacePtr<IRecognitionVariant> variant;
            variants->get_Element(index, &variant);
            if (!variant)
                continue;
            const LONG variantScore = Read(variant, &IRecognitionVariant::get_Score);
            const bool matches = count > 1 && Spells(*variant, expected);
            // The first variant's score stands unless a later one matches: with scores 70 and 40
            // and a match on the second, the answer is 40. A lone variant is not compared at all.
            if (index == 0 || matches) {
                text = expected;
                score = variantScore;
            }
            if (matches)
                break;
        }
        return std::max(score, 0);
    });
}

bool IsUncertain(std::span<const int> scores)
{
    // Needs at least one score, since it divides by their number. The division drops the fraction:
    // 60 and 59 average to 59, which is uncertain.
    return std::accumulate(scores.begin(), scores.end(), int64_t{0}) / std::ssize(scores) < kCertainScore;
}

float TwipsToPoints(LONG twips)
{
    // Divided as float, so 230 twips keep their half point and give 11.5.
    return static_cast<float>(twips) / kTwipsPerPoint;
}

void ReadWordAttributes(ICharParams* charParams, WordInfo& word)
{
    word.fontSize = TwipsToPoints(Read(charParams, &ICharParams::get_FontSize));
    word.fontName = ReadText(charParams, &ICharParams::get_FontName);
    word.paramA = Read(charParams, &ICharParams::get_paramA, word.paramA);
    // Assigned, not added, so no bit of an earlier word survives in a reused record; paramA by
    // contrast keeps its old value when it cannot be read.
    word.flags = ReadFlag(charParams, &ICharParams::get_IsBold) ? kBoldFlag : 0;
    if (ReadFlag(charParams, &ICharParams::get_IsItalic))
        word.flags |= kItalicFlag;
    word.language = static_cast<uint32_t>(Read(charParams, &ICharParams::get_Language));
    // Reverses in place, so a second call on the same text would undo it.
    if (word.language == kHebrew)
        std::ranges::reverse(word.text);
}

uint32_t CharsetOfLanguage(uint32_t language)
{
    ULONG locale = 0;
    pEngine->languageToLocale(static_cast<LONG>(language), &locale);
    CHARSETINFO info{};
    // For this kind of source the argument is the value itself, not its address.
    return TranslateCharsetInfo(reinterpret_cast<DWORD*>(DWORD_PTR{locale}), &info, TCI_SRCLOCALE) ? info.ciCharset : 0;
}

COLORREF SampleColour(IImageDocument* imageDoc, const RECT& rect, bool isInverted, COLORREF preset)
{
    LONG textColour = -1;
    // The call also yields a text colour, which is dropped; preset comes back unchanged when the
    // engine does not fill it.
    Tell(imageDoc, &IImageDocument::sampleColour, rect.left, rect.top, rect.right, rect.bottom, isInverted ? 1 : 0,
         &textColour, &preset);
    return preset;
}

bool LiesInside(IRegion* region, const RECT& rect)
{
    // The rectangle counts as inside when the engine leaves the answer unset.
    VARIANT_BOOL inside = VARIANT_TRUE;
    Tell(region, &IRegion::testRect, rect.left, rect.top, rect.right, rect.bottom, &inside);
    return inside != VARIANT_FALSE;
}

void PaintOut(IImageModification& paint, IRegion* region, const RECT& rect, COLORREF colour)
{
    AddRect(region, rect);
    if (region)
        paint.AddPaintRegion(region, colour);
}

bool CompareNextCharParams(IParagraph& paragraph, uint32_t nextCharIndex, LONG fontSize)
{
    if (fontSize == kNoFontSize)
        return false;
    const auto position = static_cast<LONG>(nextCharIndex);
    InterfacePtr<ICharParams> charParams;
    CHECK_HRESULT(L"pEngine->CreateCharParams(&CharParams)", pEngine->CreateCharParams(&charParams));
    CHECK_HRESULT(L"pPara->GetCharParams(nextCharIndex, CharParams)", paragraph.GetCharParams(position, charParams));

    platform::Bstr text;
    paragraph.rangeText(position, position, &text);
    // An unreadable size differs from fontSize, which the first test has kept from being
    // kNoFontSize, so it counts as a change.
    return HasWordCharacter(text.View().substr(0, 1)) &&
           Read(charParams, &ICharParams::get_FontSize, kNoFontSize) != fontSize;
}

} // namespace own
