#pragma once

#include <cstdint>

// Reading text such as configuration lines. Blanks, tabs, line ends and commas separate the tokens; where a token could
// begin, '#' or "//" starts a comment that runs to the end of its line. All answer where to go on, or null for null.

namespace kit {

/// The next token, or the terminator.
const char* Str_SkipSpaceAndComments(const char* text);

/// Stores Str_ToInt of the next token, or 0 when that has 20 characters or more, or `text` is null.
const char* Str_ReadInt(const char* text, int32_t* value);
/// The same, but a null `text` leaves `*value` alone.
const char* Str_ReadIntOpt(const char* text, int32_t* value);

/// Copies as much of the next token as fits `size` bytes with a terminator, and answers the first character not copied.
const char* Str_ReadToken(const char* text, char* buffer, int size);

} // namespace kit
