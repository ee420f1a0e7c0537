#pragma once

// Which characters make a word, and the tables of the right-to-left reader.

#include "Src/own/until_unload.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace own {

/// Bullets, enclosed numbers and the like, which stay in the page image instead of joining a word.
bool IsSymbolRangeChar(wchar_t character);
/// Chinese, Japanese and Korean ideographs and their signs, and Hebrew.
bool IsInScriptRanges(wchar_t character);
/// Whether any character is graphic, a symbol, or in the script ranges.
bool HasWordCharacter(std::wstring_view text);

/// Whether a language list names Chinese, Japanese or Korean.
bool NamesCjkLanguage(const std::wstring& languages);

/// Each bracket and quotation mark with its counterpart.
extern const UntilUnload<std::map<uint32_t, wchar_t>> g_mirrorPairs;

/// The symbol ranges as the inside of a regular expression's character class.
std::wstring BuildSymbolRangeClass();

/// Cuts a text into runs of space, single punctuation marks and symbols, numbers, runs of ASCII letters, and the
/// stretches between these. The tokens are views of `text`, in order, and none is empty.
std::vector<std::wstring_view> Tokenize(std::wstring_view text);

} // namespace own
