#pragma once

#include <cstdint>

// Zero-terminated byte strings.

namespace kit {

/// The characters before the terminator; 0 for null.
int Str_Length(const char* text);
/// The same, looking at no more than `max` of them.
int Str_LengthN(const char* text, int max);

/// Copies `source`, which may overlap `dest`, with its terminator; null counts as empty. 1, or 0 for a null `dest`.
int Str_Copy(char* dest, const char* source);
/// The same for at most `n` characters, so up to n + 1 bytes are written. Answers the number of characters copied.
int Str_CopyN(char* dest, const char* source, int n);

/// Str_Copy, answering the number of characters copied.
int Str_CopyTo(char* dest, const char* source);
/// Str_CopyN with `*count` as the limit and as a second place for the answer. A null `count` copies nothing.
int Str_CopyCounted(char* dest, uint32_t* count, const char* source);

/// Append `source`, which may lie in `dest`, and answer the number of characters added; 0 when either is null.
int Str_Append(char* dest, const char* source);
int Str_AppendN(char* dest, const char* source, int n);

/// A copy for Mem_Free; null for a null or empty text and when memory runs out.
char* Str_Duplicate(const char* text);

/// Any value but an ASCII letter is answered as it is.
int Char_ToLowerAscii(int ch);
int Char_ToUpperAscii(int ch);
/// In place. They answer `text`, which may be null.
char* Str_ToLowerAscii(char* text);
char* Str_ToUpperAscii(char* text);

/// Whether there is nothing but blanks, tabs and line ends; null counts as empty.
int Str_IsBlank(const char* text);
int Str_CountDigits(const char* text);

} // namespace kit
