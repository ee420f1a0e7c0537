#pragma once

// Character classes for all of Unicode that are the same on every system and need no installed locale.

#include <algorithm>
#include <span>

namespace platform {

/// Both ends belong to it.
struct CodePointRange {
    char32_t first;
    char32_t last;
};

inline bool IsInRanges(std::span<const CodePointRange> ranges, wchar_t character)
{
    const auto c = static_cast<char32_t>(character);
    return std::ranges::any_of(ranges, [c](CodePointRange range) { return range.first <= c && c <= range.last; });
}

bool IsSpace(wchar_t character);

/// ASCII's punctuation and signs, and the punctuation of the scripts in common use.
bool IsPunctuation(wchar_t character);

/// A letter, digit, punctuation mark or sign of any script: what leaves ink. Half of a surrogate pair counts as one.
bool IsGraphic(wchar_t character);

} // namespace platform
