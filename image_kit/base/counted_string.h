#pragma once

#include "image_kit/base/code_pages.h"

#include <cstdint>

namespace kit {

/// A string in a buffer of its owner's. Every write leaves it terminated and `length` below `capacity`.
struct CountedString {
    uint16_t capacity; ///< Bytes of the buffer, terminator included.
    uint16_t length;
    CodePageId codePage;
    char* text;
    CountedString* scratch; ///< Optional room for copies. The kit folds case as it reads, and leaves this alone.
};

/// Flags that say which argument of a comparison or search is read in upper case, by its own code page.
inline constexpr int kFoldFirst = 1;
inline constexpr int kFoldSecond = 2;

/// Copy as much as fits; a null source counts as empty. They answer `dest`, or null when it has no buffer to write to.
/// Assigning a string to itself changes nothing.
CountedString* CountedString_Assign(CountedString* dest, const CountedString* source);
CountedString* CountedString_AssignN(CountedString* dest, const CountedString* source, int n);
/// Append as much as fits of `source`, which may be `dest`, and answer `dest`. Either may be null.
CountedString* CountedString_Append(CountedString* dest, const CountedString* source);
CountedString* CountedString_AppendN(CountedString* dest, const CountedString* source, int n);

/// 0 for null.
int CountedString_Length(const CountedString* s);
int CountedString_LengthMax(const CountedString* s, int max);

/// In place. They answer `s`, or null when it or its text is null.
CountedString* CountedString_ToLower(CountedString* s);
CountedString* CountedString_ToUpper(CountedString* s);
/// Without `make`, answers `source`. With it, sets `dest` up over `buffer` as an upper-case copy of as much as fits and
/// answers it; null for a null argument or a capacity below 1.
const CountedString* CountedString_UpperCopy(CountedString* dest, const CountedString* source, char* buffer,
                                             int capacity, int make);

/// As Str_Compare and Str_CompareN.
int CountedString_Compare(const CountedString* a, const CountedString* b);
int CountedString_CompareN(const CountedString* a, const CountedString* b, int n);
/// The same with folding. An `n` below 1 compares the whole texts.
int CountedString_CompareCase(const CountedString* a, const CountedString* b, int n, int flags);

/// The first occurrence in the haystack's text, or without `first` the last; null for none or a null or empty argument.
/// In a double-byte haystack a match begins and ends between characters.
const char* CountedString_Find(const CountedString* haystack, const CountedString* needle, int first);
const char* CountedString_FindCase(const CountedString* haystack, const CountedString* needle, int first, int flags);
/// The same for one byte, in either case.
const char* CountedString_FindChar(const CountedString* s, int c, int first);

} // namespace kit
