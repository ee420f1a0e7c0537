#pragma once

#include "Src/own/read_context.h"

#include <algorithm>

namespace own {

/// A second paragraph reader, which the page reader does not use. It makes a word of each token of the paragraph's text
/// (see Tokenize), without characters or glyphs, and with Arabic among the languages mirrors the brackets in and beside
/// Arabic words. False when the host cancels, and after a failure, which is logged.
bool ReadParagraphWordsRtl(const ReadContext& context, IParagraph& paragraph, IImageDocument* imageDoc, int scoreLimit,
                           const TextBlockTraits& traits);

using WordIterator = std::vector<WordInfo>::iterator;

/// Calls `action(first, last)` for every run of `n` neighbouring words.
template <class Action>
void ForEachWordWindow(WordIterator first, WordIterator last, std::ptrdiff_t n, Action action)
{
    for (; first != last && last - first >= n; ++first)
        action(first, first + n);
}

bool HasArabicRecord(WordIterator first, WordIterator last);

/// Mirrors the brackets of every word of a window that holds an Arabic one; no word is mirrored twice.
void MirrorBrackets(WordIterator first, WordIterator last);

} // namespace own
