#pragma once

// What both paragraph readers ask the engine about a character or a word.

#include "Src/own/engine_calls.h"
#include "Src/own/results.h"

#include <span>

namespace own {

inline constexpr int kNoScore = -1;
inline constexpr LONG kNoFontSize = -1;

/// The score, 0 or more, of the first variant that spells `expected`, or else of the first variant; `text` becomes
/// `expected` if there is either. kNoScore without variants, and after a failure, which is logged.
int MatchCharacterVariant(ICharParams* charParams, std::wstring& text, std::wstring_view expected);

/// Whether the mean of one or more scores is too low to trust.
bool IsUncertain(std::span<const int> scores);

float TwipsToPoints(LONG twips);

/// Fills the word's font size, font name, paramA, flags and language, and puts Hebrew text into reading order.
void ReadWordAttributes(ICharParams* charParams, WordInfo& word);

/// The Windows character set of a language, or 0.
uint32_t CharsetOfLanguage(uint32_t language);

/// The colour behind a rectangle, or `preset` when the engine does not tell.
COLORREF SampleColour(IImageDocument* imageDoc, const RECT& rect, bool isInverted, COLORREF preset);

/// True unless the engine says that the rectangle leaves the region.
bool LiesInside(IRegion* region, const RECT& rect);

/// Adds a rectangle to a region, and has the whole region painted.
void PaintOut(IImageModification& paint, IRegion* region, const RECT& rect, COLORREF colour);

/// Whether the character at `nextCharIndex` is part of a word and differs from `fontSize`. Throws when the engine
/// fails.
bool CompareNextCharParams(IParagraph& paragraph, uint32_t nextCharIndex, LONG fontSize);

} // namespace own
