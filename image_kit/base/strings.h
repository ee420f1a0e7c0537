#pragma once

// Zero-terminated byte strings.

namespace kit {

/// The characters before the terminator; 0 for null.
int Str_Length(const char* text);

/// Copies `source`, which may overlap `dest`, with its terminator; null counts as empty. 1, or 0 for a null `dest`.
int Str_Copy(char* dest, const char* source);
/// The same for at most `n` characters, so up to n + 1 bytes are written. Answers the number of characters copied.
int Str_CopyN(char* dest, const char* source, int n);

} // namespace kit
