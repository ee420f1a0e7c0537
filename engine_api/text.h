#pragma once

#include "engine_api/images.h"

namespace engine_api {

// Languages are Windows language identifiers.
inline constexpr LONG kArabic = 1025;
inline constexpr LONG kEnglish = 1033;
/// Hebrew words are handed out as they stand on the page, from left to right; the library reverses their text.
inline constexpr LONG kHebrew = 1037;

/// Font sizes are in twentieths of a point.
inline constexpr LONG kTwipsPerPoint = 20;

/// One reading of a character.
struct IRecognitionVariant : IUnknown {
    virtual HRESULT get_Character(BSTR* text) = 0;
    /// From 0 to 100; the library takes a word with a mean below 60 for uncertain.
    virtual HRESULT get_Score(LONG* score) = 0;
};

/// The readings of a character, the best one first.
using IRecognitionVariants = ICollection<IRecognitionVariant>;

/// What is known of one character position. IParagraph::GetCharParams fills it.
struct ICharParams : IUnknown {
    virtual HRESULT get_Left(LONG* left) = 0;
    virtual HRESULT get_Top(LONG* top) = 0;
    virtual HRESULT get_Right(LONG* right) = 0;
    virtual HRESULT get_Bottom(LONG* bottom) = 0;
    /// The y of the line that the character stands on; its x in text that is turned by a quarter.
    virtual HRESULT get_Baseline(LONG* baseline) = 0;
    /// The character's own ink, which the library paints black to make its glyph on a ground that is not white. With
    /// null, it takes the character's rectangle of the black-and-white image instead.
    virtual HRESULT get_Region(IRegion** region) = 0;
    /// Without them the library drops the character.
    virtual HRESULT get_recognitionVariants(IRecognitionVariants** variants) = 0;
    virtual HRESULT get_Language(LONG* language) = 0;
    /// Empty when it is not known.
    virtual HRESULT get_FontName(BSTR* name) = 0;
    /// The library cuts a word wherever the size changes.
    virtual HRESULT get_FontSize(LONG* twips) = 0;
    /// A second size of the engine's choosing, passed on to the host.
    virtual HRESULT get_auxSizeValue(LONG* twips) = 0;
    /// Two values of the engine's choosing, passed on to the host. Without a meaning they are 0 and 1.
    virtual HRESULT get_paramA(ULONG* value) = 0;
    virtual HRESULT get_paramB(LONG* value) = 0;
    /// The word flags 0x80, 0x40 and 0x20 of the host.
    virtual HRESULT get_IsBold(VARIANT_BOOL* bold) = 0;
    virtual HRESULT get_IsItalic(VARIANT_BOOL* italic) = 0;
    virtual HRESULT get_thirdWordFlag(VARIANT_BOOL* flag) = 0;
    /// The library cuts a word before a character that is raised or lowered.
    virtual HRESULT get_IsRaised(VARIANT_BOOL* raised) = 0;
    virtual HRESULT get_IsLowered(VARIANT_BOOL* lowered) = 0;
    /// The character is set in capitals whatever its case.
    virtual HRESULT get_upperCaseFlag(VARIANT_BOOL* flag) = 0;
    /// The engine doubts its own reading.
    virtual HRESULT get_doubtFlag(VARIANT_BOOL* flag) = 0;
};

struct IWord : IUnknown {
    /// One wchar_t for each of the word's character positions.
    virtual HRESULT get_Text(BSTR* text) = 0;
    /// Where the word begins in its paragraph.
    virtual HRESULT get_FirstSymbolPosition(LONG* position) = 0;
    virtual HRESULT get_Region(IRegion** region) = 0;
};

using IWords = ICollection<IWord>;

struct IParagraphStyle : IUnknown {
    /// The background colour, which the library paints words out with; kNoColour has it ask sampleColour.
    virtual HRESULT get_BackgroundColour(COLORREF* colour) = 0;
};

/// A run of character positions, counted from 0: the words and what stands between them.
struct IParagraph : IUnknown {
    virtual HRESULT get_Length(LONG* length) = 0;
    virtual HRESULT get_paragraphText(BSTR* text) = 0;
    /// The text from position `first` to position `last`, both included.
    virtual HRESULT rangeText(LONG first, LONG last, BSTR* text) = 0;
    /// Fills an object of IEngine::CreateCharParams.
    virtual HRESULT GetCharParams(LONG position, ICharParams* params) = 0;
    /// In the order of their positions.
    virtual HRESULT get_Words(IWords** words) = 0;
    virtual HRESULT get_paraStyle(IParagraphStyle** style) = 0;
};

using IParagraphs = ICollection<IParagraph>;

enum class TextKind : LONG {
    Unknown = 0,
    /// Characters follow each other along lines.
    Lines = 1,
    /// Upright characters stand below each other; the library makes a word of each.
    Stacked = 2,
};

struct ITextOrientation : IUnknown {
    virtual HRESULT get_Kind(TextKind* kind) = 0;
    /// How the text lies on the page image.
    virtual HRESULT get_Rotation(Rotation* rotation) = 0;
};

struct IText : IUnknown {
    /// Light text on a dark ground.
    virtual HRESULT get_IsInverted(VARIANT_BOOL* inverted) = 0;
    virtual HRESULT get_textOrientation(ITextOrientation** orientation) = 0;
    /// In reading order.
    virtual HRESULT get_paragraphs(IParagraphs** paragraphs) = 0;
};

} // namespace engine_api
