#pragma once

#include "engine_api/text.h"

#include <string_view>
#include <vector>

namespace engine {

struct Language {
    /// As the host names it.
    std::wstring_view name;
    /// The name of the recogniser's data.
    std::string_view code;
    /// The Windows language identifier.
    LONG id;

    friend bool operator==(const Language&, const Language&) = default;
};

using Languages = std::vector<Language>;

/// The languages of a comma-separated list, each once; English for an empty list. Throws for an unknown name.
Languages ParseLanguages(std::wstring_view names);

/// The Windows language identifier for the name of the recogniser's data; English for an unknown one.
LONG LanguageIdOf(std::string_view code);

/// Whether a character is of Chinese or Japanese writing, which has no blanks and may run down the page.
bool IsIdeographic(wchar_t c);

} // namespace engine
